#pragma once
// The teleport: built with the fighter and given its record, but it can never be entered, so the teleport
// button always means the partner switch.

#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

class CharacterTeleportState : public FighterState {
public:
    explicit CharacterTeleportState(BaseCharacter* parent) : FighterState(StateID::DashStateID, parent) {}

    void LoadData() override;
    bool CanEnterState() override { return false; }

protected:
    const TeleportStateData* stateData = nullptr;
};
