#pragma once
// What the two seven-day calendars share: a cell per day with one picture group per reward kind, the look of
// today, the past days and the last day, CLAIM, and the doubled claim for a video.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <cstddef>
#include <functional>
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

// One calendar day; the groups, labels and pictures are indexed by the calendar's reward kind.
template <std::size_t Kinds>
class CalendarDayItem : public Corvane::UI::BaseUIComp {
public:
    engine::Ref<engine::ui::Image> Background;
    std::array<engine::Ref<engine::GameObject>, Kinds> RewardType;
    std::array<engine::Ref<engine::ui::Text>, Kinds> RewardAmount;
    std::array<engine::Ref<engine::ui::Image>, Kinds> RewardImage;
    engine::Ref<engine::ui::Text> ClaimText;
    engine::Ref<engine::GameObject> ClaimedFade;
};

class CalendarPopup : public Corvane::UI::BaseUIMenu {
public:

    engine::Ref<engine::ui::Button> ButtonClaim, ButtonClaimAds;
    engine::Color NormalClaimTextColor, CurrentClaimTextColor, NormalClaimAmountTextColor, CurrentClaimAmountTextColor;
    std::string NormalBackgroundSprite, CurrentBackgroundSprite, ClaimedBackgroundSprite, SpecialBackgroundSprite;
    const ConfigDailyReward* mConfig = nullptr;

    void Init(const Corvane::UI::UIParams& initParams) override;
    virtual void UpdateUI() = 0;
    void OnClaim();
    void ShowAdsDoubleReward();
    void UpdateAdsStatus(bool ignored);

    void Start() override;

protected:
    // `claim` pays today's gift times the multiplier; it must not need the popup (a video may end after it closed).
    explicit CalendarPopup(std::function<void(int multiplier)> claim) : claim_(std::move(claim)) { _UILayer = Corvane::UI::eUILayer::Popup; }
    // Today's, a past or a coming day's look, the reward kind `kind` shown.
    template <std::size_t Kinds>
    void PaintDay(CalendarDayItem<Kinds>& cell, std::size_t kind, int day, int claimed, int days, bool doubleable);

    std::vector<engine::Subscription> clicks_;

private:
    std::function<void(int)> claim_;
};
