#pragma once
// The dash: built with the fighter and given its record, but nothing ever requests it.

#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

class CharacterDashState : public FighterState {
public:
    explicit CharacterDashState(BaseCharacter* parent) : FighterState(StateID::DashStateID, parent) {}

    void LoadData() override;

protected:
    const DashStateData* stateData = nullptr;
};
