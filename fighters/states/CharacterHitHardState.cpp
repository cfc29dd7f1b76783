/*
 * Runs a knock-back in two phases: each hit gives an immediate push, then every frame repeats the
 * push with friction until the hit's moveTime has passed. The animation picked at random also
 * decides the kind of reaction, because a pick of DEAD counts as a knock-down and starts a routine
 * that waits for the landing. The routine and the frame update share _hitSpeed and hitDirection,
 * so a change made by one carries on in the other.
 */
#include "fighters/states/CharacterHitHardState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"

#include <cstddef>

void CharacterHitHardState::EnterState() {
    _parent->ForceFacingEnemy();
    PlayRandomKnock();
    RunGhost();
    SetGhostOrder(0);
    // Only the horizontal push varies: a pushVector.x of 10 gives 8 to 10.5, while the vertical
    // part stays exact.
    _hitSpeed = {hitData.pushVector.x * engine::Random::Range(0.8f, 1.05f), hitData.pushVector.y};
    _runStateTime = 0;
    hitDirection = -_parent->GetOpDirection();
    PushAtOnce();
    // IsKnockDown reads the animation chosen by PlayRandomKnock, so the pick has to come first.
    if (IsKnockDown()) RestartGroundSmash(kGroundSmashDelay);
    mLastHitName = hitData.index;
    mSameHitTime = 1;
    timeSpamFX = kDustInterval;
    if (hitData.index == HitDataIndexName::ATK_COMBO_4 && hitData.showSlowMotion && RollCritical())
        BaseCharacter::CriticalHitCameraEffect();
}

void CharacterHitHardState::ReloadState(const ReloadStateParam*) {
    if (_parent->isDead()) return;
    _parent->ForceFacingEnemy();
    RunGhost();
    PlayRandomKnock();
    _parent->UpdateFacingEnemy();
    hitDirection = -_parent->GetOpDirection();
    // A repeated hit may push much less than the first: 10 gives 5 to 10.5.
    _hitSpeed = {hitData.pushVector.x * engine::Random::Range(0.5f, 1.05f), hitData.pushVector.y};
    _runStateTime = 0;
    PushAtOnce();
    timeSpamFX = kDustInterval;
    if (IsKnockDown()) RestartGroundSmash(kGroundSmashDelay);
    // Counts repeats of the hit that started the reaction.
    mSameHitTime = hitData.index == mLastHitName ? mSameHitTime + 1 : 1;
    // Started by DASH_ATK, a second DASH_ATK raises the count to 2 and rolls once; a third makes
    // it 3 and does not roll.
    if (hitData.showSlowMotion && mLastHitName == HitDataIndexName::DASH_ATK && mSameHitTime == 2 && RollCritical())
        BaseCharacter::CriticalHitCameraEffect();
}

bool CharacterHitHardState::RollCritical() { return engine::Random::Range(0, 100) < kCriticalChance; }

void CharacterHitHardState::PlayRandomKnock() {
    const auto& knocks = AnimationIndex::HIT_HARD;
    mAnimationIndex = knocks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(knocks.size())))];
    Play(mAnimationIndex, false);
}

bool CharacterHitHardState::IsKnockDown() const { return mAnimationIndex == AnimationIndex::DEAD; }

void CharacterHitHardState::PushAtOnce() const {
    if (FighterPhysicController* physics = Physics())
        physics->GetHit({hitDirection.x * _hitSpeed.x * FrameTime(), _hitSpeed.y * FrameTime()});
}

// Stops the pending smash first, so a new knock-down restarts the wait instead of adding a second
// smash.
void CharacterHitHardState::RestartGroundSmash(float delay) {
    _parent->StopRoutine(mBreakGroundEffect);
    mBreakGroundEffect = _parent->StartRoutine(GroundSmash(delay));
}

engine::Routine CharacterHitHardState::GroundSmash(float delay) {
    float start = engine::Time::time();
    // Ground contact alone could end the wait before the push has lifted the fighter, so the delay
    // must pass as well.
    engine::WaitUntil landed{[this, start, delay] { return engine::Time::time() - start >= delay && IsGrounded(); }};
    co_await landed;
    if (FighterEffectSpam* effects = _parent->effectSpam.get()) effects->SpawnGroundSmashFX();
    // The frame update goes on with this tenth: a speed of 8 slides on at 0.8.
    _hitSpeed = _hitSpeed / 10;
    PushAtOnce();
    mBreakGroundEffect = {};
}

void CharacterHitHardState::ExcuseState() {
    if (_runStateTime < hitData.moveTime) {
        FighterPhysicController* physics = Physics();
        if (physics && physics->IsHitWall()) {
            // Bounces off at half speed.
            hitDirection.x *= -0.5f;
            if (FighterEffectSpam* effects = _parent->effectSpam.get())
                effects->SpawnWallHitFX(_parent->transform()->position(), {hitDirection.x, hitDirection.y, 0});
        }
        PushStep(hitDirection, _hitSpeed);
        if (DecayPush(_hitSpeed, hitData.friction)) TrailDust();
    } else {
        StopGhost();
    }
    _runStateTime += FrameTime();
}

// The timer keeps falling in the air, so a fighter that lands still sliding puffs at once if the
// interval ran out meanwhile.
void CharacterHitHardState::TrailDust() {
    timeSpamFX -= FrameTime();
    if (timeSpamFX > 0 || !IsGrounded() || IsKnockDown()) return;
    if (FighterEffectSpam* effects = _parent->effectSpam.get()) effects->SpawnSmokeFX();
    timeSpamFX = kDustInterval;
}

void CharacterHitHardState::ExitState() {
    StopGhost();
    SetGhostOrder(2);
    mLastHitName = HitDataIndexName::NONE;
    mSameHitTime = 0;
}
