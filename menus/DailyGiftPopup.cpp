/*
 * Paints the login calendar from the configured rewards and DailyTaskManager's claimed count, and
 * sends claims back to that manager with their multiplier.
 */
#include "menus/DailyGiftPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ConfigDailyReward.h"
#include "menus/DailyTaskManager.h"
#include "menus/FighterPortraits.h"
#include "menus/MenuWidgets.h"

#include <string>

DailyGiftPopup::DailyGiftPopup() : CalendarPopup([](int multiplier) { DailyTaskManager::I()->ClaimDailyReward(multiplier); }) {}

void DailyGiftPopup::UpdateUI() {
    int claimed = DailyTaskManager::I()->GetDailyRewardClaimedTime();
    int days = static_cast<int>(mConfig->OriginReward.size());
    // Bounded by both lists, so neither a spare cell nor a spare reward is indexed out of range.
    for (int day = 0; day < days && day < static_cast<int>(DailyGift.size()); ++day) {
        DailyGiftItem* cell = DailyGift[static_cast<std::size_t>(day)].get();
        std::optional<RewardData> reward = mConfig->RewardOfDay(day, claimed);
        if (!cell || !reward) continue;
        auto type = static_cast<std::size_t>(reward->Type);
        switch (reward->Type) {
            case RewardType::GOLD:
            // Gold and diamonds share this branch because the type itself picks the label to fill.
            case RewardType::DIAMOND: MenuWidgets::SetText(cell->RewardAmount[type], AmountLabel(reward->CurrentAmount())); break;
            case RewardType::CHARACTER: FighterPortraits::ShowAvatarFull(cell->RewardImage[2].get(), reward->Amount); break;
            default: engine::Log::Warning("DailyGiftPopup UNKNOW REWARD TYPE"); break;
        }
        PaintDay(*cell, type, day, claimed, days, reward->Type != RewardType::CHARACTER);
    }
}

void DailyGiftPopup::HandleSafeChoice() {
    // The back key runs the claim button's own subscribers, so both ways out follow one path;
    // without that button it does nothing.
    if (ButtonClaim) ButtonClaim->onClick_.Invoke();
}
