/*
 * Holds the guard pose until the block button is released, sliding the blocker away while a push
 * remains. EnterState leaves the push alone, so one set before entry still plays out.
 */
#include "fighters/states/CharacterBlockState.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/Controller.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/states/CharacterIdleState.h"

void CharacterBlockState::SetForce(engine::Vector2 force, float time) {
    hitDirection = -_parent->GetOpDirection();
    // A push of 8 for 0.4 s becomes 4 for 0.2 s, with its vertical part dropped.
    hitSpeed = {0.5f * force.x, 0};
    hitTime = 0.5f * time;
    if (FighterEffectSpam* effects = _parent->effectSpam.get()) effects->SpawnSmokeFX();
}

void CharacterBlockState::EnterState() { Play(AnimationIndex::BLOCK, false); }

void CharacterBlockState::ReloadState(const ReloadStateParam*) { _parent->ForceFacingEnemy(); }

void CharacterBlockState::ExcuseState() {
    if (hitTime <= 0) return;
    PushStep(hitDirection, hitSpeed);
    DecayPush(hitSpeed, 10);
    hitTime -= FrameTime();
}

void CharacterBlockState::CheckNextState() {
    if (!Input().blockHold) ChangeState(_parent->idleState);
}
