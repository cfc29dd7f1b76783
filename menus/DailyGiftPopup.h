#pragma once
// The login calendar: one cell per day, the gift due today, CLAIM or a doubled claim for a video (not on a
// fighter day). It has no close button: leaving it, the back key included, claims the gift. Pushed as
// "Popup/DailyGiftPopup" without parameters.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <string>
#include <vector>

struct ConfigDailyReward;

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class DailyGiftItem : public Corvane::UI::BaseUIComp {
public:
    engine::Ref<engine::ui::Image> Background;
    std::array<engine::Ref<engine::GameObject>, 5> RewardType;    // by reward type
    std::array<engine::Ref<engine::ui::Text>, 5> RewardAmount;    // by reward type
    std::array<engine::Ref<engine::ui::Image>, 5> RewardImage;    // by reward type
    engine::Ref<engine::ui::Text> ClaimText;
    engine::Ref<engine::GameObject> ClaimedFade;
};

class DailyGiftPopup : public Corvane::UI::BaseUIMenu {
public:
    DailyGiftPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    std::vector<engine::Ref<DailyGiftItem>> DailyGift;  // one per calendar day
    engine::Ref<engine::ui::Button> ButtonClaim, ButtonClaimAds;
    engine::Color NormalClaimTextColor, CurrentClaimTextColor, NormalClaimAmountTextColor, CurrentClaimAmountTextColor;
    std::string NormalBackgroundSprite, CurrentBackgroundSprite, ClaimedBackgroundSprite, SpecialBackgroundSprite;
    const ConfigDailyReward* mConfig = nullptr;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override;
    void UpdateUI();
    void OnClaim();
    void ShowAdsDoubleReward();
    void UpdateAdsStatus(bool ignored);

    void Start() override;

private:
    void ShowDay(DailyGiftItem& cell, int day, int claimed);
    std::vector<engine::Subscription> mClicks;
};
