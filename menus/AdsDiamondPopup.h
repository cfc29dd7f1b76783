#pragma once
// The main menu's offer of diamonds for a rewarded video: 5 and a first-time bonus of 10. After one video,
// watched or not, the main menu stops offering it for the rest of the run. Pushed as "Popup/AdsDiamondPopup"
// without parameters.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class AdsDiamondPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr int kDiamonds = 5;
    static constexpr int kFirstTimeBonus = 10;

    AdsDiamondPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> ButtonYes, ButtonNo;
    engine::Ref<engine::ui::Text> RewardAmount, FirstTimeBonus_Amount;  // either may be absent

    void UpdateUI(bool ignored = true);
    void ShowAds();
    void HandleSafeChoice() override { OnNo(); }

    void Start() override;
    void OnEnable() override { UpdateUI(); }

    // What a finished video does, whether or not the popup is still there.
    static void OnVideoDone(bool watched, AdsDiamondPopup* popup);

private:
    void OnNo();
    std::vector<engine::Subscription> clicks_;
};
