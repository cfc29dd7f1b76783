/*
 * Gives gold or diamonds on a click, then holds the item back until the next free time stored in
 * GameData. Update redraws the countdown while the button is locked and rests once UpdateUI finds
 * the item ready, until OnClaim locks it again.
 */
#include "menus/IAPStoreFreeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/GameData.h"
#include "menus/MenuWidgets.h"

#include <algorithm>

namespace {

bool Gives(RewardType type) { return type == RewardType::GOLD || type == RewardType::DIAMOND; }

}  // namespace

void IAPStoreFreeItem::Start() {
    int amount = FreeRewardType == RewardType::GOLD ? FreeGoldAmount : FreeRewardType == RewardType::DIAMOND ? FreeDiamondAmount : 0;
    MenuWidgets::SetText(RewardAmount, AmountLabel(amount));
    if (PackButton) click_ = PackButton->onClick_.Subscribe([this] { OnClaim(); });
    UpdateUI();
}

Corvane::DateTime IAPStoreFreeItem::NextFreeTime() const {
    const GameData& data = GameData::I();
    // Any type but gold reads the diamond time, so callers test Gives first.
    return FreeRewardType == RewardType::GOLD ? data.NextFreeGoldTime() : data.NextFreeDiamondTime();
}

double IAPStoreFreeItem::SecondsLeft() const {
    if (!Gives(FreeRewardType)) return 0;
    // A time already past gives a negative difference, which becomes 0.
    return std::max(0.0, (NextFreeTime() - Corvane::Utility::GetCurrentTime()).TotalSeconds());
}

bool IAPStoreFreeItem::IsReady() const { return Gives(FreeRewardType) && NextFreeTime() <= Corvane::Utility::GetCurrentTime(); }

void IAPStoreFreeItem::UpdateUI() {
    bool ready = IsReady();
    MenuWidgets::SetClickable(PackButton, ready);
    MenuWidgets::SetText(ButtonText, ready ? std::string("CLAIM") : Corvane::Utility::TimeFormat(static_cast<float>(SecondsLeft())));
    MenuWidgets::Show(ClockImage, !ready);
}

void IAPStoreFreeItem::Update() {
    // The button's own flag marks a running countdown; a clickable item needs no redraw per frame.
    if (PackButton && !PackButton->interactable_) UpdateUI();
}

void IAPStoreFreeItem::OnClaim() {
    if (!IsReady()) return;
    GameData& data = GameData::I();
    if (FreeRewardType == RewardType::GOLD) {
        data.AddSoftCurrency(FreeGoldAmount);
        data.UseFreeGold(FreeGoldCooldownTime);
    } else {
        data.AddHardCurrency(FreeDiamondAmount);
        data.UseFreeDiamond(FreeDiamondCooldownTime);
    }
    // Redraws at once, because the cooldown just stored makes the item unready.
    UpdateUI();
}
