/*
 * Shows one wheel slot by switching on the group that matches the reward type and filling in its
 * amount or portrait.
 */
#include "menus/CasinoRewardItem.h"

#include "game/ConfigFighter.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/MenuWidgets.h"

void CasinoRewardItem::SetReward(RewardType type, int amount) {
    CacheRewardType = type;
    CacheRewardAmount = amount;
    auto index = static_cast<std::size_t>(type);
    for (std::size_t i = 0; i < _RewardType.size(); ++i) MenuWidgets::Show(_RewardType[i], i == index);
    if (index >= _RewardType.size()) return;
    if (type != RewardType::CHARACTER) {
        MenuWidgets::SetText(RewardAmount[index], AmountLabel(amount));
        return;
    }
    // For a fighter the amount is its id; an unknown id leaves the previous portrait.
    const ConfigFighterRecord* record = FighterUnlock::Record(amount);
    if (record && RewardImage[index]) RewardImage[index]->sprite = FighterPortraits::AvatarFull(*record);
}
