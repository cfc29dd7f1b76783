#pragma once
// The player's input record, filled every frame from the on-screen touch controls while its fighter is the
// player's active fighter. The stick gives a direction only; every button acts once per press except
// "BLOCK" and "CHARGE", which act while held.

#include "fighters/Controller.h"

class PlayerInputManager : public Controller {
public:
    void UpdateInput() override;
    // This record belongs to the player's active fighter.
    bool IsFocus() const;
};
