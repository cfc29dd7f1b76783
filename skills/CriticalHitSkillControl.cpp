/*
 * Runs a timed strike and a one-time contact test side by side. StartSkill enables the box and
 * starts Strike, which ends the move when the owner's track ends, while Update looks for the first
 * fighter inside the box. A hit does not shorten the move.
 */
#include "skills/CriticalHitSkillControl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "fighters/BaseCharacter.h"

void CriticalHitSkillControl::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitBroken = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_2);
    collider2D = GetComponent<engine::Collider2D>();
    if (engine::Collider2D* area = collider2D.get()) area->SetEnabled(true);
    // Lets BulletWaterExplosion hit again, as it skips its test while this flag is set.
    IsOnHit = false;
    StartRoutine(Strike());
}

engine::Routine CriticalHitSkillControl::Strike() {
    if (BaseCharacter* fighter = owner()) fighter->PlayAnimation(animPhase01, false, false);
    // The end time is asked for after the animation has been started, so it can reflect that
    // track.
    co_await engine::WaitForSeconds{OwnerTrackEnd()};
    ReportEnd();
    engine::Destroy(gameObject());
}

void CriticalHitSkillControl::Update() {
    engine::Collider2D* area = collider2D.get();
    if (!IsStarted() || !isOneHit || !area) return;
    for (const Contact& contact : ContactsOf(*area, OwnerBodyAngle())) {
        if (contact.kind != ContactKind::Fighter || !isOneHit) continue;
        if (hitBroken) DeliverHit(contact.victim, *hitBroken, contact.Point(), 3.0f, 0.3f);
        area->SetEnabled(false);
        isOneHit = false;
    }
}
