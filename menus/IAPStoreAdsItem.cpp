/*
 * Offers a rewarded video and pays its reward. A click runs BuyPack and ShowAds, and the outcome
 * returns to OnVideoDone, which grants through GameData and redraws the item. ParentLocation goes
 * into both calls, so it has to be set before the first click.
 */
#include "menus/IAPStoreAdsItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "game/Saturating.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"

namespace {

const char* TypeName(RewardType type) {
    switch (type) {
        case RewardType::GOLD: return "GOLD";
        case RewardType::DIAMOND: return "DIAMOND";
        case RewardType::CHARACTER: return "CHARACTER";
        case RewardType::CUSTOM: return "CUSTOM";
        case RewardType::TOKEN: return "TOKEN";
    }
    return "";
}

}  // namespace

void IAPStoreAdsItem::Start() {
    // Replaces any amount set from outside, and does so before UpdateUI draws it.
    if (AdsRewardType == RewardType::DIAMOND) AdsRewardAmount = AdsDiamondReward;
    if (PackButton) click_ = PackButton->onClick_.Subscribe([this] { BuyPack(); });
    UpdateUI();
}

int IAPStoreAdsItem::GrantedAmount() const {
    // The amount is a fighter id here; multiplying it would name a different fighter.
    if (AdsRewardType == RewardType::CHARACTER) return AdsRewardAmount;
    // Multiplied in 64 bits and then limited to the int range, so a large amount cannot overflow.
    return SaturateToInt(static_cast<std::int64_t>(GlobalInfo::IAPBonusMultiplier) * AdsRewardAmount);
}

void IAPStoreAdsItem::UpdateUI(int) {
    MenuWidgets::SetClickable(PackButton, true);
    MenuWidgets::SetText(ButtonText, "WATCH VIDEO");
    MenuWidgets::SetText(RewardAmount, AmountLabel(AdsRewardAmount));
    bool bonus = AdsRewardType != RewardType::CHARACTER;
    MenuWidgets::Show(FirstTimeBonus_Text, bonus);
    // The bonus line shows twice the base next to the base itself: 5 reads "+10".
    if (bonus) MenuWidgets::SetText(FirstTimeBonus_Amount, std::string("+").append(std::to_string(SaturatingAdd(AdsRewardAmount, AdsRewardAmount))));
}

void IAPStoreAdsItem::ShowAds() {
    std::string location = std::string(parentLocation_).append("_").append(TypeName(AdsRewardType));
    RewardOffer::Show<IAPStoreAdsItem>(this, location, [](bool rewarded, IAPStoreAdsItem* item) {
        if (item) item->OnVideoDone(rewarded);
    });
}

void IAPStoreAdsItem::OnVideoDone(bool rewarded) {
    if (rewarded) {
        GameData::I().ClaimReward(AdsRewardType, GrantedAmount(), parentLocation_, true, nullptr);
        if (AdsRewardType == RewardType::DIAMOND) {
            MainMenu::EndAdsDiamondPromo();
        }
    }
    UpdateUI();
}
