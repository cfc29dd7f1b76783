/*
 * Shows a row of gifts of which at most one can be claimed, picked by the claimed count kept in
 * GameData. Start fills in what stays fixed and wires the buttons; UpdateUI redraws the states
 * from the count on Init, when ad availability changes and after a video. The grant itself is
 * static and works without the popup.
 */
#include "menus/AdsGiftPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"
#include "services/AdsManager.h"

#include <nlohmann/json.hpp>

#include <string>

void from_json(const nlohmann::json& j, AdsGiftConfig& c) { c.RewardConfig = j.value("RewardConfig", std::vector<RewardData>()); }

void AdsGiftPopup::Start() {
    for (std::size_t i = 0; i < kGifts; ++i) {
        Gift& gift = gifts_[i];
        // The config may hold fewer rewards than there are slots; such a slot gets an empty amount
        // and the gold icon.
        const RewardData* reward = i < RewardConfig.size() ? &RewardConfig[i] : nullptr;
        MenuWidgets::SetText(gift.RewardAmountText, reward ? std::string("+").append(std::to_string(reward->CurrentAmount())) : std::string());
        bool diamond = reward && reward->Type == RewardType::DIAMOND;
        MenuWidgets::Show(gift.DiamondIcon, diamond);
        MenuWidgets::Show(gift.GoldIcon, !diamond);
        // All the buttons run the same ClaimGift without an index: UpdateUI leaves only the
        // current one clickable, and the count decides what is granted.
        if (gift.UseButton) clicks_.push_back(gift.UseButton->onClick_.Subscribe([this] { ClaimGift(); }));
    }
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { Pop(); }));
}

void AdsGiftPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    UpdateUI();
}

void AdsGiftPopup::OnEnable() {
    adsChanged_ = Corvane::Ads::AdsManager::EventOnRewardAdsChanged.Subscribe([this](bool) { UpdateUI(); });
}

void AdsGiftPopup::UpdateUI(bool) {
    int claimed = GameData::I().GetAdsGiftClaimed();
    for (std::size_t i = 0; i < kGifts; ++i) {
        Gift& gift = gifts_[i];
        int index = static_cast<int>(i);
        // With 1 gift claimed, slot 0 reads CLAIMED, slot 1 CLAIM and slot 2 LOCK. With 3 claimed
        // no slot is current.
        bool current = index == claimed && i < RewardConfig.size();
        MenuWidgets::SetClickable(gift.UseButton, current);
        MenuWidgets::Show(gift.AdsText, current);
        MenuWidgets::Show(gift.StatusText, !current);
        MenuWidgets::SetText(gift.AdsText, "CLAIM");
        MenuWidgets::SetText(gift.StatusText, index < claimed ? "CLAIMED" : "LOCK");
    }
}

void AdsGiftPopup::ClaimGift() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // Copied into the callback, because the video may end after the popup and its RewardConfig are
    // gone.
    std::vector<RewardData> gifts = RewardConfig;
    RewardOffer::Show<AdsGiftPopup>(this, GlobalInfo::UIPopupAdsGift, [gifts](bool watched, AdsGiftPopup* popup) {
        if (watched) GrantNextGift(gifts);
        if (popup) popup->UpdateUI();
    });
}

void AdsGiftPopup::GrantNextGift(const std::vector<RewardData>& gifts) {
    // Read when the video ends, not when the button was pressed, so the gift follows the count as
    // it stands then.
    int next = GameData::I().GetAdsGiftClaimed();
    if (next < 0 || next >= static_cast<int>(gifts.size()) || !GameData::I().CanClaimAdsGift()) return;
    const RewardData& gift = gifts[static_cast<std::size_t>(next)];
    GameData::I().ClaimReward(gift.Type, gift.CurrentAmount(), GlobalInfo::UIPopupAdsGift, true, nullptr);
    GameData::I().ClaimOneAdsGift();
}

void AdsGiftPopup::Pop() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}
