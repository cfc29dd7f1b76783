#pragma once
// The splash screen, the first menu of the run.

#include "framework/ui/BaseUIMenu.h"

class FlashScreen : public Corvane::UI::BaseUIMenu {
public:
    FlashScreen() { _UILayer = Corvane::UI::eUILayer::AlwaysOnTop; }
};
