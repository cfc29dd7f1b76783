#pragma once
// The winner's frozen pose at the end of a match: it stops turning toward the opponent.

#include "fighters/states/FighterState.h"

class CharacterWinState : public FighterState {
public:
    explicit CharacterWinState(BaseCharacter* parent) : FighterState(StateID::NullStateID, parent) {}

    void EnterState() override;
};
