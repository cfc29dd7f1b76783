#pragma once
// Base of the idle and move states: the player's choice of what to do next from the stick and buttons,
// tested in a fixed order where the first row that applies decides.

#include "fighters/states/FighterState.h"

class CharacterStanceState : public FighterState {
public:
    using FighterState::FighterState;

protected:
    enum class Stance { Idle, Move };
    void ChooseFromInput(Stance stance);

private:
    // Each true when its row decided the frame (the state may have changed or the frame may be spent).
    bool ChooseDefence(Stance stance);
    bool ChooseTeamMove(Stance stance);
    bool ChooseAttack();
    bool ChooseSwitch(Stance stance);
};
