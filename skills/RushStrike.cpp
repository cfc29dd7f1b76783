/*
 * Runs a dash that turns into a timed series of hits, with currentStep as its state: -1 waits for
 * the preparation animation, 0 approaches while a ray looks ahead, 1 waits for the strike
 * animation to end. Contact moves it from 0 to 1 and starts delayed routines that land the later
 * hits. Those routines share the victim, the contact point and the two hit records fetched at the
 * start. Derived moves can step in through OnPrepared, Approach and OnContactAccepted.
 */
#include "skills/RushStrike.h"

#include "battle/BattleCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/HitboxArea.h"
#include "framework/Utility.h"
#include "skills/SkillView.h"


using OnContact = RushStrike::Variant::OnContact;

void RushStrike::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    hitHard = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    currentStep = 0;
    if (variant_.ownerUnhittable) TakeOwnerBody();
    if (variant_.preparesWhileRunning) {
        // currentStep is already 0 here, so Update looks for contact while this animation loops
        // and no animator callback is needed to begin.
        if (owner && !PrepareAnim.empty()) owner->PlayAnimation(PrepareAnim, true, false);
    } else if (PrepareAnim.empty()) {
        if (owner) owner->PlayAnimation(DashAnim, true, false);
    } else {
        // Neither branch of Update matches -1, so the owner does not dash until OnAnimComplete
        // sees PrepareAnim finish and sets the step to 0.
        currentStep = -1;
        if (owner) owner->PlayAnimation(PrepareAnim, false, false);
        ListenToAnimator();
    }
    engine::Vector2 toOpponent = owner ? owner->GetOpDirection() : engine::Vector2{};
    // Only the x of the direction is kept, which makes the dash level. With no horizontal
    // direction to the opponent, or no owner, the aim from this object's own position is used
    // instead.
    moveDirection = toOpponent.x != 0 ? engine::Vector3{toOpponent.x, 0, 0} : AimAt(transform()->position(), true);
}

void RushStrike::SetHitDataIndex(HitDataIndexName normalHit, HitDataIndexName hardHit) {
    hitNormal = OwnerHit(normalHit);
    hitHard = OwnerHit(hardHit);
}

void RushStrike::ListenToAnimator() {
    BaseCharacter* fighter = owner();
    Corvane::Anim::CVBaseAnimator* animator = fighter ? fighter->Animator() : nullptr;
    if (!animator) return;
    // The handler captures this object, so the subscription is held in a member that OnDestroy
    // clears.
    animComplete_ = animator->onAnimCompleteCallback.Subscribe([this](const std::string& name) { OnAnimComplete(name); });
}

void RushStrike::OnAnimComplete(const std::string& completedAnimationName) {
    BaseCharacter* fighter = owner();
    if (!fighter) return;
    if (variant_.onContact == OnContact::DashThenStrike) {
        // Contact plays DashAnim once for this variant, and its completion is what starts the
        // strike animation. Other completions are ignored here.
        if (completedAnimationName == DashAnim) fighter->PlayAnimation(SkillAnim, false, false);
        return;
    }
    if (completedAnimationName != PrepareAnim) return;
    currentStep = 0;
    OnPrepared();
}

void RushStrike::OnPrepared() {
    if (BaseCharacter* fighter = owner(); fighter && !isEnemyMoveToPlayer) fighter->PlayAnimation(DashAnim, true, false);
}

void RushStrike::OnMiss() {
    if (variant_.ownerUnhittable) RestoreOwnerBody();
    Report(true, false, true);
}

void RushStrike::Update() {
    BaseCharacter* fighter = owner();
    if (!IsStarted() || !fighter) return;
    if (currentStep == 1) {
        if (fighter->AnimatorNormalizedTime() < 1) return;
        if (variant_.closesWithFinalAnim) {
            // One closing at a time; its report ends the move.
            if (!closing_) StartRoutine(PlayAnimSkillFinal());
            return;
        }
        if (variant_.ownerUnhittable) RestoreOwnerBody();
        ReportEnd();
    } else if (currentStep == 0) {
        // The time-out is tested before the ray, and the timer grows only after both. With
        // DashTime 0.5 and frames of 0.2 seconds the tests see 0, 0.2, 0.4 and 0.6, so the fourth
        // frame is the miss.
        if (DashTime > 0 && mTimer >= DashTime) {
            OnMiss();
        } else {
            engine::Vector2 from(fighter->transform()->position());
            engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, engine::Vector2(moveDirection), DetectOffset, fighter->opMask);
            if (hit)
                Contact(hit);
            else
                Approach();
        }
        mTimer += engine::Time::deltaTime();
    }
}

void RushStrike::Approach() {
    BaseCharacter* fighter = owner();
    // The step is scaled by frame time: at speed 250 and direction 1, a frame of 0.02 seconds asks
    // the physics controller for 5 units.
    if (FighterPhysicController* physics = fighter->physicHandler.get())
        physics->Move({moveDirection.x * DashSpeed * engine::Time::deltaTime(), 0});
    MissAtTheEdge();
}

void RushStrike::MissAtTheEdge() {
    BaseCharacter* fighter = owner();
    if (!fighter) return;
    float x = fighter->transform()->position().x;
    // The direction counts as well as the position, so an owner standing close to the edge behind
    // it can still dash away from it. With the right edge at 400, a dash to the right ends once x
    // passes 380.
    bool atRight = moveDirection.x > 0 && x > SkillView::Right() - kEdgeMargin;
    bool atLeft = moveDirection.x < 0 && x < SkillView::Left() + kEdgeMargin;
    if (atRight || atLeft) OnMiss();
}

void RushStrike::Contact(const engine::RaycastHit2D& hit) {
    BaseCharacter* fighter = owner();
    BaseCharacter* victim = fighter->Opponent();
    // The opponent is only the default: when the collider struck carries a HitboxArea with a
    // parent, that fighter takes the hit.
    if (auto* area = hit.collider->gameObject()->GetComponent<HitboxArea>(); area && area->parent.get()) victim = area->parent.get();
    if (!victim || !hitNormal) {
        OnMiss();
        return;
    }
    // Changes the definition's own record, for every later use of it.
    if (BrokenAtFirst && hitNormal->hitType == HitType::Normal) hitNormal->hitType = HitType::Broken;
    contactPoint_ = {hit.point.x, hit.point.y, 0};
    victim->OnGetHit(*hitNormal, contactPoint_);
    // Read after OnGetHit, because the victim's own reaction decides what follows. Any state but
    // these two is a miss, although the first hit has already been delivered.
    StateID reaction = victim->stateID();
    if (reaction != StateID::HitNormalStateID && reaction != StateID::HitHardStateID) {
        OnMiss();
        return;
    }
    // Must be set before ScheduleHits, since the delayed hits find their target through
    // LiveVictim.
    victim_ = victim;
    currentStep = 1;
    OnContactAccepted();
    switch (variant_.onContact) {
        case OnContact::Strike: fighter->PlayAnimation(SkillAnim, false, false); break;
        case OnContact::DashThenStrike:
            fighter->PlayAnimation(DashAnim, false, false);
            // The subscription made in StartSkill is skipped when the preparation loops as the
            // run, so the end of DashAnim has to be listened for from here.
            ListenToAnimator();
            break;
        case OnContact::StrikeAndTeleport: StartRoutine(PlayAnimSkill()); break;
    }
    ScheduleHits();
}

// All delays count from the contact, not from the entry before: additional hits with timeCreate
// 0.2 and 0.5 land 0.3 seconds apart. The lambdas copy the index because the loop is over by the
// time they run.
void RushStrike::ScheduleHits() {
    // Hosted here: they stop when the strike goes.
    StartRoutine(Corvane::Utility::CRDelayFunction(DamageObject.timeCreate, [this] { MainHit(); }));
    for (std::size_t i = 0; i < AdditionNormalDamageObject.size(); ++i)
        StartRoutine(Corvane::Utility::CRDelayFunction(AdditionNormalDamageObject[i].timeCreate, [this, i] { AdditionalHit(i); }));
}

// Asked again at each direct hit, since the victim can die or disappear between the contact and a
// delayed hit.
BaseCharacter* RushStrike::LiveVictim() const {
    BaseCharacter* victim = victim_.get();
    return victim && !victim->isDead() ? victim : nullptr;
}

void RushStrike::MainHit() {
    // A prefab replaces the direct hit, its shake and the early restoring of the owner's body. The
    // body is then restored when Update sees the strike animation end.
    if (!DamageObject.prefab.empty()) {
        SpawnProjectile(DamageObject);
        return;
    }
    BaseCharacter* victim = LiveVictim();
    if (!victim || !hitHard) return;
    victim->OnGetHit(*hitHard, contactPoint_);
    if (variant_.bigShakeOnMainHit)
        BattleCamera::Shake(amplitudeBigHit, durationBigHit);
    else
        BattleCamera::Shake(amplitude, duration);
    if (variant_.ownerUnhittable) RestoreOwnerBody();
}

void RushStrike::AdditionalHit(std::size_t entry) {
    const Projectile& record = AdditionNormalDamageObject[entry];
    if (!record.prefab.empty()) {
        SpawnProjectile(record);
        return;
    }
    BaseCharacter* victim = LiveVictim();
    if (!victim || !hitNormal) return;
    victim->OnGetHit(*hitNormal, contactPoint_);
    if (variant_.shakesNormalHits) BattleCamera::Shake(amplitudeNormalHit, durationNormalHit);
}

void RushStrike::SpawnProjectile(const Projectile& bullet) {
    BaseSkill* child = SpawnOwnerProjectile(bullet, bulletList);
    // Passing on the indexes lets the spawned skill use the same definitions as the strike; with
    // either record absent it keeps its own.
    if (child && hitNormal && hitHard) child->SetHitDataIndex(hitNormal->index, hitHard->index);
}

engine::Routine RushStrike::PlayAnimSkill() {
    BaseCharacter* fighter = owner();
    if (!fighter) co_return;
    fighter->PlayAnimation(SkillAnim, false, false);
    co_await engine::WaitForSeconds{OwnerTrackEnd()};
    // Fetched anew because the owner may have gone during the wait.
    fighter = owner();
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    FighterPhysicController* physics = fighter ? fighter->physicHandler.get() : nullptr;
    if (!opponent || !physics) co_return;
    float side = fighter->GetOpDirection().x;
    // A zero side would cancel the offset and put the owner right on the opponent, so the dash
    // direction stands in. With TargetPosition.x at 30, a side of 1 lands 30 units to the
    // opponent's right and -1 lands 30 to its left.
    if (side == 0) side = moveDirection.x;
    engine::Vector3 to = opponent->transform()->position() + TargetPosition * side;
    physics->Teleport({to.x, to.y});
}

engine::Routine RushStrike::PlayAnimSkillFinal() {
    closing_ = true;
    if (BaseCharacter* fighter = owner()) fighter->PlayAnimation(SkillAnimFinal, false, false);
    // The report comes 0.3 seconds after the track's end: a track with 1.2 seconds to go reports
    // after 1.5. closing_ stays set meanwhile, as Update keeps running at step 1.
    co_await engine::WaitForSeconds{OwnerTrackEnd() + 0.3f};
    ReportEnd();
    closing_ = false;
}

void RushStrike::OnDestroy() {
    DestroyKept(bulletList);
    animComplete_ = {};
    BaseSkill::OnDestroy();
}
