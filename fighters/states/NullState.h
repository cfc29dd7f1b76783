#pragma once
// The state of a fighter that does nothing until told: before the fight starts, on the bench, and after the
// tutorial ends.

#include "fighters/states/FighterState.h"

class NullState : public FighterState {
public:
    explicit NullState(BaseCharacter* parent) : FighterState(StateID::NullStateID, parent) {}
};
