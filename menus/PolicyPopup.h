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
    static inline bool IsClosedPolicyPopup = false;

    engine::Ref<engine::ui::Button> ButtonOk;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;

private:
    engine::Subscription mOkClicked;
};
