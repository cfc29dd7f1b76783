#pragma once
// The popup that arms the three boosters for the coming match, from the store or for a rewarded video,
// then opens the versus screen.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "menus/RewardOffer.h"
#include "game/GameEnums.h"

#include <array>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class BoosterPopup : public Corvane::UI::BaseUIMenu {
public:
    // The shared notice, named here too for the screens that show it after their own video offers.
    static constexpr const char* kNoAdsTitle = RewardOffer::kNoAdsTitle;
    static constexpr const char* kNoAdsText = RewardOffer::kNoAdsText;

    BoosterPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    // Indexed by BoosterType.
    std::array<engine::Ref<engine::ui::Text>, 3> RemainText;
    std::array<engine::Ref<engine::ui::Text>, 3> ButtonText;
    std::array<engine::Ref<engine::ui::Button>, 3> UseButton;
    engine::Ref<engine::ui::Button> BackButton;
    engine::Ref<engine::ui::Button> NextButton;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }

    void UseBooster(BoosterType type);
    void UpdateUI();

private:
    void OnBack();
    void OnNext();

    std::vector<engine::Subscription> clicks_;
};
