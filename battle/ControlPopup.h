#pragma once
// The controls help opened from the pause screen: each control and its key.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class ControlPopup : public Corvane::UI::BaseUIMenu {
public:
    ControlPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> BackButton;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override;

private:
    engine::Subscription backClicked_;
};
