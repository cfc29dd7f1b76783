#pragma once
// The privacy-policy popup shown on first launch; the first story fight waits until it closes.

#include "framework/ui/BaseUIMenu.h"

class PolicyPopup : public Corvane::UI::BaseUIMenu {
public:
    PolicyPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }
    static inline bool IsClosedPolicyPopup = false;
    void Pop() override {
        IsClosedPolicyPopup = true;
        BaseUIMenu::Pop();
    }
};
