#pragma once
// Walking by the stick and jumping when it points up; a fighter in the air does not steer.

#include "engine/core/Math.h"
#include "fighters/states/CharacterStanceState.h"

class CharacterMoveState : public CharacterStanceState {
public:
    explicit CharacterMoveState(BaseCharacter* parent) : CharacterStanceState(StateID::MoveStateID, parent) {}

    void LoadData() override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    // The walk animation: forward when the stick points the way the fighter faces.
    void UpdateWalkAnimation(float stickX) const;

    engine::Vector2 moveSpeed;
};
