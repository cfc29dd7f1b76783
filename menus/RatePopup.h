#pragma once
// Asks for a store rating: yes marks the game as rated and opens its store page, no only closes.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <vector>

namespace engine::ui {
class Button;
}

class RatePopup : public Corvane::UI::BaseUIMenu {
public:
    RatePopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> ButtonNo, ButtonYes;

    void Pop() override;
    void RateGame();
    void HandleSafeChoice() override { Pop(); }
    void Start() override;

private:
    std::vector<engine::Subscription> clicks_;
};
