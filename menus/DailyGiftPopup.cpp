#include "menus/DailyGiftPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/ConfigDailyReward.h"
#include "game/GlobalInfo.h"
#include "menus/DailyTaskManager.h"
#include "menus/FighterPortraits.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"

#include <string>

void DailyGiftPopup::Start() {
    if (ButtonClaim) mClicks.push_back(ButtonClaim->onClick.Subscribe([this] { OnClaim(); }));
    if (ButtonClaimAds) mClicks.push_back(ButtonClaimAds->onClick.Subscribe([this] { ShowAdsDoubleReward(); }));
}

void DailyGiftPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    if (!mConfig) mConfig = GlobalInfo::I()->GetConfigDailyReward();
    UpdateUI();
}

void DailyGiftPopup::UpdateUI() {
    if (!mConfig) return;
    int claimed = DailyTaskManager::I()->GetDailyRewardClaimedTime();
    MenuWidgets::Show(ButtonClaimAds, false);
    for (std::size_t i = 0; i < DailyGift.size() && i < mConfig->OriginReward.size(); ++i)
        if (DailyGift[i]) ShowDay(*DailyGift[i], static_cast<int>(i), claimed);
}

void DailyGiftPopup::ShowDay(DailyGiftItem& cell, int day, int claimed) {
    std::optional<RewardData> reward = mConfig->RewardOfDay(day, claimed);
    if (!reward) return;
    auto type = static_cast<std::size_t>(reward->Type);
    for (auto& group : cell.RewardType) MenuWidgets::Show(group, false);
    if (type < cell.RewardType.size()) MenuWidgets::Show(cell.RewardType[type], true);
    bool current = day == claimed;
    switch (reward->Type) {
        case RewardType::GOLD:
        case RewardType::DIAMOND: MenuWidgets::SetText(cell.RewardAmount[type], AmountLabel(reward->CurrentAmount())); break;
        case RewardType::CHARACTER: FighterPortraits::ShowAvatarFull(cell.RewardImage[2].get(), reward->Amount); break;
        default: engine::Log::Warning("DailyGiftPopup UNKNOW REWARD TYPE"); break;
    }
    bool last = day + 1 == static_cast<int>(mConfig->OriginReward.size());
    if (cell.Background) cell.Background->sprite.texture = current ? CurrentBackgroundSprite : last ? SpecialBackgroundSprite : ClaimedBackgroundSprite;
    if (current) MenuWidgets::Show(ButtonClaimAds, reward->Type != RewardType::CHARACTER);
    if (cell.ClaimText) cell.ClaimText->color = current ? CurrentClaimTextColor : NormalClaimTextColor;
    for (auto& amount : cell.RewardAmount)
        if (amount) amount->color = current ? CurrentClaimAmountTextColor : NormalClaimAmountTextColor;
    MenuWidgets::Show(cell.ClaimedFade, day < claimed);
    MenuWidgets::SetText(cell.ClaimText, day < claimed ? std::string("CLAIMED") : std::string("DAY ").append(std::to_string(day + 1)));
}

void DailyGiftPopup::OnClaim() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DailyTaskManager::I()->ClaimDailyReward(1);
    Pop();
}

void DailyGiftPopup::ShowAdsDoubleReward() {
    RewardOffer::Show<DailyGiftPopup>(this, UIIdentifier, [](bool rewarded, DailyGiftPopup* popup) {
        DailyTaskManager::I()->ClaimDailyReward(rewarded ? 2 : 1);
        if (popup) popup->Pop();
    });
}

void DailyGiftPopup::UpdateAdsStatus(bool) {
    if (ButtonClaimAds) ButtonClaimAds->interactable = true;
}

void DailyGiftPopup::HandleSafeChoice() {
    if (ButtonClaim) ButtonClaim->onClick.Invoke();
}
