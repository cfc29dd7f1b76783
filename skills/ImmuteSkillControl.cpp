/*
 * Releases projectiles for the owner and keeps them in bulletList. SpawnProjectile starts a
 * projectile at once or leaves it waiting on a delay routine, and Update turns the waiting ones to
 * the owner's attack direction until they start.
 */
#include "skills/ImmuteSkillControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fighters/BaseCharacter.h"
#include "framework/Utility.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "framework/anim/CVSkeletonAutoAnim.h"

void ImmuteSkillControl::StartSkill(BaseCharacter* owner) {
    BulletTimelineSkill::StartSkill(owner);
    // Without an owner, or with another kind of animator, the cast gives null and the timed list
    // is left without a player.
    auto* animator = owner ? dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(owner->Animator()) : nullptr;
    if (Corvane::Anim::CVSkeletonAutoAnim* autoAnim = CharacterAutoAnim.get(); autoAnim && animator)
        autoAnim->SetAnimationPlayer(animator->SkeletionAni());
    TakeOwnerBody();
}

void ImmuteSkillControl::Update() {
    BulletTimelineSkill::Update();
    BaseCharacter* fighter = owner();
    if (!IsStarted() || !fighter) return;
    fighter->UpdateFacingEnemy();
    engine::Vector2 facing = fighter->GetAtkDirection();
    // Started projectiles are skipped, so turning the owner doesn't bend their flight.
    for (const auto& ref : bulletList)
        if (BaseSkill* waiting = ref.get(); waiting && !waiting->IsStarted()) FaceAlong(waiting->transform(), facing);
}

void ImmuteSkillControl::SpawnProjectile(const Projectile& bullet) {
    BaseCharacter* fighter = owner();
    BaseSkill* spawned = SpawnRecord(bullet.prefab, fighter->CalculatorSpawnPosition(bullet.offset), fighter->GetOpDirection());
    if (!spawned) return;
    if (!bullet.isAutoDestroy) KeepUntilEnd(spawned);
    // Listed before the start, so that Update can find and turn it during the delay.
    bulletList.emplace_back(spawned);
    if (bullet.startDelay <= 0) {
        spawned->StartSkill(fighter);
        return;
    }
    // The wait runs on the spawned move: it goes with it.
    spawned->ForceOwner(fighter);
    // The owner may be gone when the delay ends; the reference then reads null and the projectile
    // isn't started.
    engine::Ref<BaseCharacter> starter(fighter);
    spawned->StartRoutine(Corvane::Utility::CRDelayFunction(bullet.startDelay, [spawned, starter] {
        if (BaseCharacter* f = starter.get()) spawned->StartSkill(f);
    }));
}
