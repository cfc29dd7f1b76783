/*
 * Paints the event calendar's cells and passes a claim, with its multiplier, to
 * LimitedEventManager through the function given to the base class. Both claim buttons follow
 * HasDailyReward, which is asked again on every enable and every repaint.
 */
#include "menus/DailyGiftEventPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/AudioManager.h"
#include "game/ConfigDailyReward.h"
#include "menus/FighterPortraits.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuWidgets.h"

#include <string>

DailyGiftEventPopup::DailyGiftEventPopup() : CalendarPopup([](int multiplier) { LimitedEventManager::I().ClaimDailyReward(multiplier); }) {}

void DailyGiftEventPopup::Start() {
    CalendarPopup::Start();
    if (ButtonBack) clicks_.push_back(ButtonBack->onClick_.Subscribe([this] { Close(); }));
}

// A gift already taken today cannot be claimed again from here.
void DailyGiftEventPopup::OnEnable() {
    CalendarPopup::OnEnable();
    RefreshClaimButtons();
}

void DailyGiftEventPopup::RefreshClaimButtons() {
    bool due = LimitedEventManager::I().HasDailyReward();
    if (ButtonClaim) ButtonClaim->interactable_ = due;
    if (ButtonClaimAds) ButtonClaimAds->interactable_ = due;
}

void DailyGiftEventPopup::UpdateUI() {
    RefreshClaimButtons();
    int claimed = LimitedEventManager::I().GetDailyRewardClaimedTime();
    int days = static_cast<int>(mConfig->EventReward.size());
    // Stops at the shorter of the configured days and the cells present: 7 rewards with 5 cells
    // paint days 0 to 4.
    for (int day = 0; day < days && day < static_cast<int>(DailyGiftEvent.size()); ++day) {
        DailyGiftEventItem* cell = DailyGiftEvent[static_cast<std::size_t>(day)].get();
        std::optional<RewardDataEvent> reward = mConfig->EventRewardOfDay(day, claimed);
        // A skipped day leaves its cell as it was.
        if (!cell || !reward) continue;
        switch (reward->Type) {
            // On a fighter day Amount selects the portrait to draw and is not a quantity, so no
            // amount label is set.
            case RewardEventType::CHARACTER: FighterPortraits::ShowAvatarFull(cell->RewardImage[1].get(), reward->Amount); break;
            case RewardEventType::TOKEN: MenuWidgets::SetText(cell->RewardAmount[0], AmountLabel(reward->CurrentAmount())); break;
            default: engine::Log::Warning("DailyGiftPopup UNKNOW REWARD TYPE"); break;
        }
        // The last argument is false on a fighter day alone.
        PaintDay(*cell, static_cast<std::size_t>(reward->Type), day, claimed, days, reward->Type != RewardEventType::CHARACTER);
    }
}

void DailyGiftEventPopup::Close() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    Pop();
}

void DailyGiftEventPopup::HandleSafeChoice() { Close(); }
