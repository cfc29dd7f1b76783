/*
 * Turns the stick into a jump or a step each frame, then updates the facing and picks the
 * animation to match. Leaving the state is left to the shared input choice.
 */
#include "fighters/states/CharacterMoveState.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/FighterPhysicController.h"
#include "game/GlobalInfo.h"

void CharacterMoveState::LoadData() {
    if (const CharacterInfo* level = Level()) moveSpeed = level->moveSpd;
}

void CharacterMoveState::ExcuseState() {
    const Controller& input = Input();
    if (FighterPhysicController* physics = Physics()) {
        // The jump is tested first, so a stick held up and sideways jumps with a sideways part
        // instead of walking.
        if (input.moveY > 0.5f)
            physics->Jump({input.moveX * GlobalInfo::CharacterJump.x, GlobalInfo::CharacterJump.y});
        else if (physics->IsGrounded())
            physics->Move({input.moveX * moveSpeed.x * FrameTime(), 0});
    }
    _parent->UpdateFacingEnemy();
    UpdateWalkAnimation(input.moveX);
}

void CharacterMoveState::UpdateWalkAnimation(float stickX) const {
    FighterPhysicController* physics = Physics();
    if (!physics) return;
    if (!physics->IsGrounded() || physics->BecameGroundedThisFrame()) {
        PlayStandOrJump();
        return;
    }
    if (stickX == 0) return;
    // Compares two directions: stick left while facing left is false == false, hence forward;
    // stick left while facing right is a step back.
    bool forward = (stickX > 0) == _parent->isFacingRight;
    Play(forward ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK, true);
}

void CharacterMoveState::CheckNextState() { ChooseFromInput(Stance::Move); }
