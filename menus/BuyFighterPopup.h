#pragma once
// Asks whether to unlock one fighter for gold, diamonds or rewarded videos; opened by the main menu's promo,
// fighter selection and the victory popup's tried-fighter offer.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ConfigFighter.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class BuyFighterPopup : public Corvane::UI::BaseUIMenu {
public:
    using Action = std::function<void()>;

    BuyFighterPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Image> CharacterAvatar, CurrencyImage;
    engine::Ref<engine::ui::Text> ContentText, PriceText, AdsPriceText;
    engine::Ref<engine::ui::Button> ButtonNo, ButtonYes, AdsButtonYes;

    // [0] the fighter id (int), [1] an optional action run after No.
    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override { OnNo(); }
    void UpdateAds(bool = false);
    void ShowAds();

    const ConfigFighterRecord* Config() const { return mConfig; }

private:
    void Wire();
    void OnNo();
    void OnYes();

    const ConfigFighterRecord* mConfig = nullptr;
    Action mNoCallback;
    std::vector<engine::Subscription> clicks_;
};
