/*
 * Sells one fighter, by currency or by rewarded videos, with a separate Yes button for each way.
 * Init looks up the record and shows the button that fits its price type; OnYes and ShowAds then
 * pass that record to FighterUnlock, which does the selling. A null mConfig means there is nothing
 * to sell, and the paying paths check for it first.
 */
#include "menus/BuyFighterPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/GlobalInfo.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/MessagePopup.h"
#include "menus/MenuWidgets.h"
#include "game/RewardData.h"

#include <any>

namespace {

constexpr const char* kLocation = "Popup/BuyFighterPopup";

int FighterIdOf(const Corvane::UI::UIParams& params) {
    if (params.empty()) return -1;
    // The pointer form of any_cast gives null for another type instead of throwing, and the type
    // must be exactly int: a long or a string ends as -1.
    if (const int* id = std::any_cast<int>(&params[0])) return *id;
    return -1;
}

}  // namespace

void BuyFighterPopup::Wire() {
    // Init may run again on the same popup; the buttons are subscribed once, and the handlers read
    // the current mConfig, so they need no rewiring.
    if (!clicks_.empty()) return;
    if (ButtonNo) clicks_.push_back(ButtonNo->onClick_.Subscribe([this] { OnNo(); }));
    if (ButtonYes) clicks_.push_back(ButtonYes->onClick_.Subscribe([this] { OnYes(); }));
    if (AdsButtonYes) clicks_.push_back(AdsButtonYes->onClick_.Subscribe([this] { ShowAds(); }));
}

// A caller that names no fighter, an unknown one or one that is not sold gets no way to pay: the popup
// closes, or only No is offered.
void BuyFighterPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    Wire();
    mNoCallback = initParams.size() > 1 ? MessagePopup::ActionAt(initParams, 1) : Action();
    if (initParams.empty()) engine::Log::Warning("[BuyFighterPopup] Not enough params");
    mConfig = FighterUnlock::Record(FighterIdOf(initParams));
    if (!mConfig) {
        if (!initParams.empty()) engine::Log::Warning("[BuyFighterPopup] Unknown fighter");
        Pop();
        return;
    }
    FighterUnlock::ShowFullPortrait(CharacterAvatar.get(), *mConfig, 1);
    if (ContentText) ContentText->text = "Do you want to unlock " + mConfig->name + "?";
    CurrencyType type = mConfig->price_type;
    bool ads = type == CurrencyType::ADS;
    MenuWidgets::Show(AdsButtonYes, ads);
    // A price type that is neither ads nor a currency hides both Yes buttons.
    MenuWidgets::Show(ButtonYes, FighterUnlock::IsSoldForCurrency(type));
    if (ads) {
        UpdateAds();
        return;
    }
    if (!FighterUnlock::IsSoldForCurrency(type)) return;
    if (ButtonYes) {
        ButtonYes->interactable_ = true;
        if (auto* image = ButtonYes->GetComponent<engine::ui::Image>()) image->greyMaterial = false;
    }
    // Past the check above only gold and diamond remain, so anything but DIAMOND is gold.
    if (CurrencyImage) CurrencyImage->sprite.texture = std::string(GlobalInfo::RewardIcon(type == CurrencyType::DIAMOND ? RewardType::DIAMOND : RewardType::GOLD));
    if (PriceText) PriceText->text = AmountLabel(mConfig->unlock_price);
}

void BuyFighterPopup::UpdateAds(bool) {
    if (!mConfig || mConfig->price_type != CurrencyType::ADS) return;
    if (AdsPriceText) AdsPriceText->text = FighterUnlock::PriceLabel(*mConfig).value_or(std::string());
    if (AdsButtonYes) AdsButtonYes->interactable_ = true;
}

void BuyFighterPopup::OnNo() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    // Copied before Pop so that the action runs after the popup has closed and does not rely on
    // its members.
    Action callback = mNoCallback;
    Pop();
    if (callback) callback();
}

// The popup closes only when Buy succeeds; after a refusal it stays open with its offer.
void BuyFighterPopup::OnYes() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (!mConfig) return;
    // Only gold and diamond fighters are sold here: any other never charges anything.
    if (FighterUnlock::Buy(*mConfig, kLocation)) Pop();
}

void BuyFighterPopup::ShowAds() {
    if (!mConfig) return;
    // A video that does not yet complete the unlock leaves the popup open with its price label
    // refreshed. `self` is null when the popup went away during the video.
    FighterUnlock::WatchForUnlock<BuyFighterPopup>(this, mConfig->id, kLocation, kLocation, [](bool unlocked, BuyFighterPopup* self) {
        if (!self) return;
        self->UpdateAds();
        if (unlocked) self->Pop();
    });
}
