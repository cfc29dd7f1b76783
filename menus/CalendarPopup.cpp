/*
 * Paints the daily reward calendar and claims the current day, once or doubled for a video. Init
 * gets the config and has UpdateUI draw the days; PaintDay styles one cell by comparing its day
 * with the claimed count. Both claim buttons end in the stored claim_ action, called with a
 * multiplier, and then close the popup.
 */
#include "menus/CalendarPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/GlobalInfo.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"

void CalendarPopup::Start() {
    if (ButtonClaim) clicks_.push_back(ButtonClaim->onClick_.Subscribe([this] { OnClaim(); }));
    if (ButtonClaimAds) clicks_.push_back(ButtonClaimAds->onClick_.Subscribe([this] { ShowAdsDoubleReward(); }));
}

void CalendarPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    if (!mConfig) mConfig = GlobalInfo::I()->GetConfigDailyReward();
    // Hidden before painting, as only the current day's cell turns it on: with every day claimed
    // no cell is current and it stays hidden.
    MenuWidgets::Show(ButtonClaimAds, false);
    if (mConfig) UpdateUI();
}

// `day` counts from 0. With claimed = 2 and days = 7, days 0 and 1 are faded and read CLAIMED, day
// 2 is current and reads DAY 3, and day 6 gets the special background.
template <std::size_t Kinds>
void CalendarPopup::PaintDay(CalendarDayItem<Kinds>& cell, std::size_t kind, int day, int claimed, int days, bool doubleable) {
    for (auto& group : cell.RewardType) MenuWidgets::Show(group, false);
    if (kind < Kinds) MenuWidgets::Show(cell.RewardType[kind], true);
    bool current = day == claimed;
    bool last = day + 1 == days;
    // Current is tested first, so a last day that is also current gets the current background.
    if (cell.Background) cell.Background->sprite.texture = current ? CurrentBackgroundSprite : last ? SpecialBackgroundSprite : ClaimedBackgroundSprite;
    if (current) MenuWidgets::Show(ButtonClaimAds, doubleable);
    if (cell.ClaimText) cell.ClaimText->color = current ? CurrentClaimTextColor : NormalClaimTextColor;
    for (auto& amount : cell.RewardAmount)
        if (amount) amount->color = current ? CurrentClaimAmountTextColor : NormalClaimAmountTextColor;
    MenuWidgets::Show(cell.ClaimedFade, day < claimed);
    MenuWidgets::SetText(cell.ClaimText, day < claimed ? std::string("CLAIMED") : std::string("DAY ").append(std::to_string(day + 1)));
}

// The template's body is in this source file, so each cell size used from another one needs its
// instantiation here.
template void CalendarPopup::PaintDay<3>(CalendarDayItem<3>&, std::size_t, int, int, int, bool);
template void CalendarPopup::PaintDay<5>(CalendarDayItem<5>&, std::size_t, int, int, int, bool);

void CalendarPopup::OnClaim() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (claim_) claim_(1);
    Pop();
}

void CalendarPopup::ShowAdsDoubleReward() {
    // Holds its own copy of claim_, so the reward arrives even if the popup is gone. An unrewarded
    // video still claims the day, at 1 instead of 2.
    RewardOffer::Show<CalendarPopup>(this, UIIdentifier, [claim = claim_](bool rewarded, CalendarPopup* popup) {
        if (claim) claim(rewarded ? 2 : 1);
        if (popup) popup->Pop();
    });
}

void CalendarPopup::UpdateAdsStatus(bool) {
    if (ButtonClaimAds) ButtonClaimAds->interactable_ = true;
}
