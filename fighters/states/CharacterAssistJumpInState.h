#pragma once
// A partner appearing on the field, for a switch or an assist: placed, shown, and after a short teleport
// animation handed on to the next queued state.

#include "engine/core/Math.h"
#include "fighters/states/FighterState.h"

class CharacterAssistJumpInState : public FighterState {
public:
    static constexpr float kShowTime = 0.18f;

    explicit CharacterAssistJumpInState(BaseCharacter* parent) : FighterState(StateID::AssitJumpInID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    // After a death: halfway between the screen centre and the edge away from the opponent. Else where the
    // active fighter stands (or, switching to itself, where the last one stood).
    engine::Vector3 ArrivalPosition() const;

    float _animTime = 0;
};
