#pragma once
// Marks a menu button that a menu tutorial leads to: once the tutorial points at it, its click sets Clicked.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class TutorialButton : public engine::Behaviour {
public:
    bool Clicked = false;  // never cleared

    // Listens to the click of the button on the same object.
    void StartTutorial();

private:
    engine::Subscription clicked_;
};
