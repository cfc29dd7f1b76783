/*
 * Pulls the opponent towards a stationary owner, using the stages of RushStrike. StartSkill makes
 * the owner unhittable and schedules the catch bullet, OnPrepared switches the rope to returning,
 * Approach drags the opponent each time it runs, and OnContactAccepted restores the owner and
 * clears away rope and bullet. The flags isRopeReturn and isStand are the state that CatchRope
 * reads through Of().
 */
#include "skills/CatchAndHitSkillControl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "skills/CatchRope.h"
#include "skills/OwnedInstances.h"

namespace {

// A function-local static is built on first use, so it is ready whenever the first Awake registers
// a move.
OwnedInstances<CatchAndHitSkillControl>& Moves() {
    static OwnedInstances<CatchAndHitSkillControl> moves;
    return moves;
}

constexpr float kSpawnScale = 20;  // the fighters' scale

}  // namespace

CatchAndHitSkillControl* CatchAndHitSkillControl::I() { return Moves().Latest(); }

CatchAndHitSkillControl* CatchAndHitSkillControl::Of(const BaseCharacter* owner) { return Moves().LatestOf(owner); }

void CatchAndHitSkillControl::Awake() { Moves().Add(this); }

void CatchAndHitSkillControl::StartSkill(BaseCharacter* owner) {
    RushStrike::StartSkill(owner);
    TakeOwnerBody();
    // Without a preparation animation no bullet is scheduled, though the owner's body has already
    // been taken.
    if (PrepareAnim.empty()) return;
    isRopeReturn = false;
    isStand = false;
    StartRoutine(DelaySpawnBullet());
}

engine::Routine CatchAndHitSkillControl::DelaySpawnBullet() {
    co_await engine::WaitForSeconds{timeToSpawn};
    BaseCharacter* fighter = owner();
    engine::Transform* body = fighter ? fighter->bodyTrans() : nullptr;
    if (!body || bulletObject.empty() || !HasChildTemplate(bulletObject)) co_return;
    engine::GameObject* bullet = engine::Instantiate(bulletObject);
    if (!bullet) co_return;
    engine::Vector2 right = Right();
    // The x offset is mirrored by facing: an offset of 2 with right.x at -1 places the bullet 2
    // units to the left.
    bullet->transform()->SetPosition(transform()->position() +
                                     engine::Vector3{right.x * pointSpawnBullet.x, pointSpawnBullet.y, pointSpawnBullet.z});
    bullet->transform()->SetRotation(0);
    bullet->transform()->SetParent(body);
    // Set after parenting, so the scale is relative to the owner's body.
    bullet->transform()->SetLocalScale({kSpawnScale, kSpawnScale, kSpawnScale});
    currentObject = bullet;
    if (auto* skill = bullet->GetComponent<BaseSkill>()) skill->StartSkill(fighter);
}

void CatchAndHitSkillControl::OnPrepared() {
    if (BaseCharacter* fighter = owner()) fighter->PlayAnimation(DashAnim, true, false);
    isRopeReturn = true;
    // Releases a rope that was holding still, since CatchRope does not move while isStand is true.
    isStand = false;
}

void CatchAndHitSkillControl::Approach() {
    if (engine::GameObject* bullet = currentObject.get(); bullet && !bulletDoomed_) {
        // The delayed removal is requested once, on the first pull step; bulletDoomed_ stops later
        // steps from asking again.
        engine::Destroy(bullet, kBulletLifeWhilePulling);
        bulletDoomed_ = true;
    }
    BaseCharacter* fighter = owner();
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    if (FighterPhysicController* physics = opponent ? opponent->physicHandler.get() : nullptr)
        physics->Move({-MoveDirection().x * DashSpeed * engine::Time::deltaTime(), 0});
    MissAtTheEdge();
}

void CatchAndHitSkillControl::OnContactAccepted() {
    RestoreOwnerBody();
    if (CatchRope* rope = CatchRope::Of(owner())) engine::Destroy(rope->gameObject());
    if (engine::GameObject* bullet = currentObject.get()) engine::Destroy(bullet);
}

void CatchAndHitSkillControl::OnDestroy() {
    // A bullet still out (removed before the pull, or caught on the victim) goes with its move.
    if (engine::GameObject* bullet = currentObject.get()) engine::Destroy(bullet);
    RushStrike::OnDestroy();
}
