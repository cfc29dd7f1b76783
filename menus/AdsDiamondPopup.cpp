/*
 * Offers diamonds for a video and pays them in a static callback, so the payment does not hang on
 * the popup still existing. Yes goes through ShowAds to RewardOffer, which reports to OnVideoDone;
 * No just closes.
 */
#include "menus/AdsDiamondPopup.h"

#include "engine/ui/Button.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"

#include <string>

void AdsDiamondPopup::Start() {
    if (ButtonYes) clicks_.push_back(ButtonYes->onClick_.Subscribe([this] { ShowAds(); }));
    if (ButtonNo) clicks_.push_back(ButtonNo->onClick_.Subscribe([this] { OnNo(); }));
}

void AdsDiamondPopup::UpdateUI(bool) {
    MenuWidgets::SetText(RewardAmount, AmountLabel(kDiamonds));
    MenuWidgets::SetText(FirstTimeBonus_Amount, std::string("First Time Bonus +").append(std::to_string(kFirstTimeBonus)));
}

void AdsDiamondPopup::ShowAds() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    RewardOffer::Show<AdsDiamondPopup>(this, GlobalInfo::UIPopupAdsDiamond, OnVideoDone);
}

void AdsDiamondPopup::OnVideoDone(bool watched, AdsDiamondPopup* popup) {
    // Pays 5 + 10 = 15 in one claim, while the popup shows the two amounts separately.
    if (watched) GameData::I().ClaimReward(RewardType::DIAMOND, kDiamonds + kFirstTimeBonus, GlobalInfo::UIPopupAdsDiamond, true, nullptr);
    // Comes before the null check, so the promo also ends when the popup is gone or the video was
    // not watched.
    MainMenu::EndAdsDiamondPromo();
    if (!popup) return;
    Corvane::UI::CanvasManager::I()->PopSelf(popup, false);
    popup->UpdateUI();
}

void AdsDiamondPopup::OnNo() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    Pop();
}
