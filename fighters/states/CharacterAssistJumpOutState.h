#pragma once
// A fighter leaving the field after a switch or an assist: unhittable, it teleports out and is hidden.

#include "fighters/states/FighterState.h"

class CharacterAssistJumpOutState : public FighterState {
public:
    static constexpr float kHideTime = 0.25f;

    explicit CharacterAssistJumpOutState(BaseCharacter* parent) : FighterState(StateID::AssitJumpOutID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    float _animTime = 0;
};
