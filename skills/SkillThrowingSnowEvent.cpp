/*
 * Runs the throw as one routine around a static hit flag, cleared before the routine starts so
 * that an earlier throw's hit brings no cheer.
 */
#include "skills/SkillThrowingSnowEvent.h"

#include "fighters/BaseCharacter.h"
#include "skills/BulletSnow.h"

bool SkillThrowingSnowEvent::IsHitEnemy() { return BulletSnow::IsHitEnemy; }

void SkillThrowingSnowEvent::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    TakeOwnerBody();
    BulletSnow::IsHitEnemy = false;
    StartRoutine(PlayAnim());
}

engine::Routine SkillThrowingSnowEvent::PlayAnim() {
    co_await engine::WaitForSeconds{PlayOwnerOnce(AnimPhase01)};
    // Read once, when the throw's time is up; a later hit brings no cheer.
    if (IsHitEnemy()) co_await engine::WaitForSeconds{PlayOwnerOnce(AnimPhase02) + plusSec};
    SkillEnd();
}

void SkillThrowingSnowEvent::SkillEnd() {
    RestoreOwnerBody();
    ReportEnd();
    Despawn();
}
