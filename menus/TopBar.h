#pragma once
// The currency bar that screens carry: gold, diamonds and, while the limited event runs, its tokens; each
// opens its top-up popup.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TopBar : public Corvane::UI::BaseUIComp {
public:
    engine::Ref<engine::ui::Text> SoftCurrencyText, HardCurrencyText, EventCurrencyText;
    engine::Ref<engine::ui::Button> BuySoftCurrencyButton, BuyHardCurrencyButton;  // either may be absent
    engine::Ref<engine::GameObject> EventCurrency;

    void UpdateSoftCurrency();
    void UpdateHardCurrency();
    void UpdateEventCurrency();
    static void OpenGoldPopup();
    static void OpenDiamondPopup();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> clicks_;
    std::vector<engine::Subscription> balances_;
};
