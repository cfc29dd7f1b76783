#pragma once
// The main menu; the first time it is shown in a run releases the start-up's waits.

#include "framework/ui/BaseUIMenu.h"

class MainMenu : public Corvane::UI::BaseUIMenu {
public:
    static inline bool HasVisitMainMenu = false;
    void OnEnable() override { HasVisitMainMenu = true; }
};
