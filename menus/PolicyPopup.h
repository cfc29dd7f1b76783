#pragma once
// The privacy-policy popup shown on first launch; the first story fight waits until it closes.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine::ui {
class Button;
}

class PolicyPopup : public Corvane::UI::BaseUIMenu {
public:
    PolicyPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }
    // True from the start, false from each opening until its close.
    static inline bool IsClosedPolicyPopup = true;

    engine::Ref<engine::ui::Button> ButtonOk;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;
    // The back key accepts, like the button.
    void HandleSafeChoice() override { Pop(); }

private:
    engine::Subscription okClicked_;
};
