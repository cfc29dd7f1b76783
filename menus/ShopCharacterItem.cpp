/*
 * Fills and refreshes one fighter card. SetData is the entry point: it stores the record, draws
 * the portrait and stats, and then runs the two refreshes, UpdateUnlocked for ownership and
 * UpdateProgress for price and availability. The refreshes run again on enable, and UpdateProgress
 * also runs on balance changes. A click goes either to a purchase or to an advert. Until SetData
 * has run, mConfig is null and the refreshes and clicks do nothing.
 */
#include "menus/ShopCharacterItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "menus/FighterUnlock.h"
#include "menus/LimitedEventManager.h"
#include "services/GameRemoteConfig.h"

namespace {

constexpr float kPortraitScale = 1.1f;
constexpr const char* kLocation = "ShopMenu";
constexpr const char* kVideoLocation = "Shop_Heroes";

}  // namespace

// Once, with the first record: the template has set the buttons by then.
void ShopCharacterItem::WireButtons() {
    // The subscription list doubles as the "already wired" mark, so a second SetData does not make
    // one click buy twice.
    if (!clicks_.empty()) return;
    for (const auto& button : BuyButton) {
        if (!button) continue;
        clicks_.push_back(button->onClick_.Subscribe([this] { OnClicked(); }));
        // All buttons start hidden; UpdateUnlocked then shows the one that fits the price type.
        button->gameObject()->SetActive(false);
    }
}

void ShopCharacterItem::SetData(const ConfigFighterRecord& characterConfig, Corvane::UI::BaseUIMenu* parentMenu) {
    WireButtons();
    // Only the address is kept, so the record must outlive the card.
    mConfig = &characterConfig;
    mParentMenu = engine::Ref<Corvane::UI::BaseUIMenu>(parentMenu);
    if (CharacterName) CharacterName->text = characterConfig.name;
    FighterUnlock::ShowFullPortrait(CharacterImage.get(), characterConfig, kPortraitScale);
    FighterUnlock::ShowStats(characterConfig, {StateHpText.get(), StateDmgText.get(), StateKiText.get(), StatHpBar.get(), StatDmgBar.get(), StatKiBar.get()});
    UpdateUnlocked();
    UpdateProgress();
    // An owned fighter has no price left to refresh, and only gold and diamond prices follow a
    // balance.
    if (GameData::I().IsUnlockedFighter(characterConfig.id)) return;
    if (characterConfig.price_type == CurrencyType::GOLD)
        balanceEvents_.push_back(GameData::EventOnSoftCurrencyChanged.Subscribe([this] { UpdateProgress(); }));
    else if (characterConfig.price_type == CurrencyType::DIAMOND)
        balanceEvents_.push_back(GameData::EventOnHardCurrencyChanged.Subscribe([this] { UpdateProgress(); }));
}

void ShopCharacterItem::OnEnable() {
    if (!mConfig) return;
    UpdateUnlocked();
    UpdateProgress();
}

void ShopCharacterItem::UpdateUnlocked() {
    if (!mConfig) return;
    bool owned = GameData::I().IsUnlockedFighter(mConfig->id);
    if (UnlockedObject) UnlockedObject->SetActive(owned);
    // The enum value is the slot index: an unowned fighter with price type 1 shows BuyButton[1]
    // and hides the rest, an owned one hides them all.
    auto p = static_cast<std::size_t>(mConfig->price_type);
    for (std::size_t i = 0; i < BuyButton.size(); ++i)
        if (BuyButton[i]) BuyButton[i]->gameObject()->SetActive(i == p && !owned);
    if (CharacterName && CharacterName->transform()->parent())
        CharacterName->transform()->parent()->gameObject()->SetActive(GameRemoteConfig::AllowCharacterName);
}

void ShopCharacterItem::UpdateProgress() {
    if (!mConfig || GameData::I().IsUnlockedFighter(mConfig->id)) return;
    CurrencyType type = mConfig->price_type;
    auto p = static_cast<std::size_t>(type);
    // An event fighter's whole card comes and goes with the event, so a hidden card needs a call
    // from outside, such as the shop's tab refresh, to show again.
    if (type == CurrencyType::EVENT_SPECIAL) {
        bool started = LimitedEventManager::I().IsStarted();
        gameObject()->SetActive(started);
        if (!started) return;
    } else if (auto label = FighterUnlock::PriceLabel(*mConfig)) {
        if (p < PriceText.size() && PriceText[p]) PriceText[p]->text = *label;
    } else if (!loggedUnhandled_) {
        // Casino fighters come from the wheels only; said once per card, not on every refresh.
        loggedUnhandled_ = true;
        engine::Log::Warning("Unhandle price type");
    }
    if (p >= BuyButton.size() || !BuyButton[p]) return;
    if (auto* image = BuyButton[p]->GetComponent<engine::ui::Image>()) image->greyMaterial = !BuyButton[p]->interactable_;
}

void ShopCharacterItem::OnClicked() {
    if (!mConfig || GameData::I().IsUnlockedFighter(mConfig->id)) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (mConfig->price_type == CurrencyType::ADS) {
        ShowAds();
        return;
    }
    // A refused purchase leaves the card as it was.
    if (FighterUnlock::Buy(*mConfig, kLocation)) UpdateUnlocked();
}

void ShopCharacterItem::ShowAds() {
    if (!mConfig) return;
    // The result flag is ignored because both refreshes read ownership anew; self is null when the
    // card is gone by the time the video ends.
    FighterUnlock::WatchForUnlock<ShopCharacterItem>(this, mConfig->id, kVideoLocation, kLocation, [](bool, ShopCharacterItem* self) {
        if (!self) return;
        self->UpdateUnlocked();
        self->UpdateProgress();
    });
}
