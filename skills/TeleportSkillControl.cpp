/*
 * Runs a strike as a chain of phases driven by animation events. StartSkill saves the owner's
 * skeleton speed, sets its own and starts phase 0; StartPhase either plays a vanishing animation
 * or jumps at once. OnAnimationComplete moves the chain on: the end of the vanishing animation
 * leads to Jump, the end of the strike to the next phase. The preparation's bullet and the delayed
 * damage objects run beside this chain. OnDestroy drops the listeners and the kept projectiles and
 * puts the speed back.
 */
#include "skills/TeleportSkillControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "framework/Utility.h"
#include "game/AudioHandle.h"

#include <cmath>

namespace {

const std::string kTeleportHide = "teleport_in";
const std::string kTeleportSpecial = "skill_ultimate_vanish_phase_01";

}  // namespace

void TeleportSkillControl::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    isSpawnOneHit = true;
    if (engine::skeleton::AnimationState* state = OwnerAnimationState()) {
        // The speed must be read before SetTimeScale overwrites it; timeScaleTaken_ records that
        // there is a value to give back.
        foundTimeScale_ = state->timeScale_;
        timeScaleTaken_ = true;
        SetTimeScale();
        if (isBulletHit) PlayPreparation(*state);
    }
    mPhaseIndex = 0;
    TakeOwnerBody();
    if (TeleportPhases.empty()) {
        // Nothing to play: the move is over at once.
        RestoreOwnerBody();
        ReportEnd();
        return;
    }
    StartPhase(0);
    if (Corvane::Anim::CVBaseAnimator* animator = owner ? owner->Animator() : nullptr)
        animComplete_ = animator->onAnimCompleteCallback.Subscribe([this](const std::string& name) { OnAnimationComplete(name); });
}

// Straight on the skeleton, past the animator; the bullet comes when this entry is over, however it ends.
void TeleportSkillControl::PlayPreparation(engine::skeleton::AnimationState& state) {
    auto entry = PrepareAnim.empty() ? nullptr : state.SetAnimation(0, PrepareAnim, false);
    if (!entry) return;
    prepareComplete_ = entry->onComplete_.Subscribe([this](engine::skeleton::TrackEntry&) { SpawnBulletHit(); });
    prepareEnd_ = entry->onEnd_.Subscribe([this](engine::skeleton::TrackEntry&) { SpawnBulletHit(); });
}

void TeleportSkillControl::SpawnBulletHit() {
    // Both the complete and the end event of the preparation lead here. The first call clears the
    // flag, even when it finds no opponent, so there is one attempt per move.
    if (!isSpawnOneHit) return;
    isSpawnOneHit = false;
    BaseCharacter* fighter = owner();
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    if (!opponent || !HasChildTemplate(bulletHit)) return;
    currentBulletHit = engine::Instantiate(bulletHit, opponent->transform());
}

void TeleportSkillControl::SetTimeScale() {
    // Writes a fixed value instead of scaling the current one, so repeating it at each phase start
    // does not add up.
    if (engine::skeleton::AnimationState* state = OwnerAnimationState()) state->timeScale_ = isBulletHit ? kBulletHitTimeScale : 1;
}

// Null outside the list, which is how the chain stops: with three phases, index 3 gives null and
// StartPhase returns.
const TeleportSkillPhase* TeleportSkillControl::Phase(int index) const {
    if (index < 0 || index >= static_cast<int>(TeleportPhases.size())) return nullptr;
    return &TeleportPhases[static_cast<std::size_t>(index)];
}

// The special vanish wins when both flags are set. StartPhase plays this name and
// OnAnimationComplete compares against it, so the flags must hold still in between or the jump is
// not reached.
const std::string& TeleportSkillControl::VanishAnimation() const {
    if (isSpecialVanish) return kTeleportSpecial;
    return isPrepareVanish ? PrepareAnim : kTeleportHide;
}

void TeleportSkillControl::StartPhase(int index) {
    const TeleportSkillPhase* phase = Phase(index);
    BaseCharacter* fighter = owner();
    if (!phase || !fighter) return;
    if (phase->NeedTeleportIn) {
        vanishing_ = true;
        fighter->PlayAnimation(VanishAnimation(), false, false);
    } else {
        Jump(*phase);
        StartRoutine(SequencePlaySound());
    }
    SetTimeScale();
    if (!phase->DamageObject.prefab.empty()) {
        // Copied because the delayed lambda runs after this function has returned.
        Projectile record = phase->DamageObject;
        StartRoutine(Corvane::Utility::CRDelayFunction(record.timeCreate, [this, record] { SpawnProjectile(record); }));
    }
}

engine::Vector3 TeleportSkillControl::TargetOf(const TeleportSkillPhase& phase) const {
    BaseCharacter* fighter = owner();
    float side = fighter ? fighter->GetOpDirection().x : 0;
    // A side of 0 would reduce the whole offset to nothing and put the owner on top of the
    // opponent, so its facing decides instead.
    if (side == 0) side = Right().x < 0 ? -1.0f : 1.0f;
    return OpponentPosition(phase.TargetPosition * side);
}

void TeleportSkillControl::Jump(const TeleportSkillPhase& phase) {
    BaseCharacter* fighter = owner();
    if (!fighter) return;
    engine::Vector3 target = TargetOf(phase);
    // The sweep starts from where the body is now, so it has to come before the teleport;
    // afterwards the box would have next to no width.
    if (phase.NeedTeleportIn && phase.HitWhenTeleport) SweepTo(target);
    if (FighterPhysicController* physics = fighter->physicHandler.get()) physics->Teleport({target.x, target.y});
    fighter->PlayAnimation(phase.SkillAnimation, false, false);
}

// Everything between the owner's body and where it lands takes the normal hit.
void TeleportSkillControl::SweepTo(engine::Vector3 target) {
    BaseCharacter* fighter = owner();
    engine::Collider2D* body = fighter ? fighter->bodyCollider() : nullptr;
    if (!body || !hitNormal) return;
    engine::Bounds bounds = body->bounds();
    engine::Vector2 from(bounds.center);
    // With the body at x 2 and the target at x 10, the box is centred on x 6 and 8 wide, as tall
    // as the body.
    engine::Vector2 centre{(from.x + target.x) / 2, (from.y + target.y) / 2};
    engine::Vector2 size{std::abs(target.x - from.x), bounds.size.y};
    for (const Contact& contact : Contacts(centre, size, fighter->transform()->rotation())) {
        if (contact.kind != ContactKind::Fighter) continue;
        contact.victim->OnGetHit(*hitNormal, contact.Point());
        SpawnHitFx(*hitNormal, contact.Point());
    }
}

void TeleportSkillControl::OnAnimationComplete(const std::string& name) {
    const TeleportSkillPhase* phase = Phase(mPhaseIndex);
    if (!phase) return;
    // Matching the name keeps other finished animations from advancing the phase. The flag is
    // cleared before Jump so that the strike's own completion takes the second branch.
    if (vanishing_ && name == VanishAnimation()) {
        vanishing_ = false;
        Jump(*phase);
    } else if (!vanishing_ && name == phase->SkillAnimation) {
        ++mPhaseIndex;
        StartPhase(mPhaseIndex);
    }
}

engine::Routine TeleportSkillControl::SequencePlaySound() {
    BaseCharacter* fighter = owner();
    AudioHandle* audio = fighter ? fighter->audioHandle.get() : nullptr;
    if (!audio) co_return;
    audio->PlaySound(SoundIndex::HIT_START_SKILL);
    // The waits run one after another: with 0.2, 1 and 0.5 s, the sounds change at 0.2 s, stop at
    // 1.2 s and close at 1.7 s.
    co_await engine::WaitForSeconds{timeToStartSound};
    audio->StopSound(SoundIndex::HIT_START_SKILL);
    audio->PlaySound(SoundIndex::HIT_SKILL);
    co_await engine::WaitForSeconds{timeToLoopSound};
    audio->StopSound(SoundIndex::HIT_SKILL);
    co_await engine::WaitForSeconds{timeToEndSound};
    audio->PlaySound(SoundIndex::HIT_SKILL_FINAL);
}

void TeleportSkillControl::SpawnProjectile(const Projectile& bullet) { SpawnOwnerProjectile(bullet, mBulletList); }

void TeleportSkillControl::OnDestroy() {
    DestroyKept(mBulletList);
    // The callbacks capture this, so they must not outlive the skill.
    animComplete_ = {};
    prepareComplete_ = {};
    prepareEnd_ = {};
    // The owner's skeleton plays at the speed it had before the move.
    if (engine::skeleton::AnimationState* state = timeScaleTaken_ ? OwnerAnimationState() : nullptr) state->timeScale_ = foundTimeScale_;
    BaseSkill::OnDestroy();
}
