/*
 * Staggers the fighter away from its opponent: the first push comes with the hit itself, and later
 * frames push at a speed reduced by friction until moveTime is over. Entering and being hit again
 * share one start.
 */
#include "fighters/states/CharacterHitNormalState.h"

#include "engine/core/Random.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"

#include <cstddef>

void CharacterHitNormalState::EnterState() {
    SetGhostOrder(0);
    StartReaction();
}

void CharacterHitNormalState::ReloadState(const ReloadStateParam*) {
    if (_parent->isDead()) return;
    StartReaction();
}

void CharacterHitNormalState::StartReaction() {
    _parent->ForceFacingEnemy();
    // This one hit shows the stun pose in place of a random stagger.
    if (hitData.index == HitDataIndexName::ULTIMATE_MOVE_2) {
        Play(AnimationIndex::STUN, true);
    } else {
        const auto& staggers = AnimationIndex::HIT_NORMAL_0;
        Play(staggers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(staggers.size())))], false);
    }
    hitDirection = -_parent->GetOpDirection();
    // Restarting the clock gives a repeated hit its full push and stun time.
    _runStateTime = 0;
    _hitSpeed = hitData.pushVector;
    PushStep(hitDirection, _hitSpeed);
}

void CharacterHitNormalState::ExcuseState() {
    if (_runStateTime < hitData.moveTime) {
        PushStep(hitDirection, _hitSpeed);
        DecayPush(_hitSpeed, hitData.friction);
    }
    _runStateTime += FrameTime();
}

void CharacterHitNormalState::ExitState() { SetGhostOrder(2); }
