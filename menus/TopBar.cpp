/*
 * Writes the player's currency balances into the bar's labels and opens a popup when a top-up
 * button is tapped. Start makes the click subscriptions, held in clicks_; the balance
 * subscriptions last from OnEnable to OnDisable, held in balances_. A change of balance arrives as
 * an event and rewrites the one label it concerns.
 */
#include "menus/TopBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"

#include <string>

namespace {

void Write(const engine::Ref<engine::ui::Text>& label, int balance) {
    if (label) label->text = std::to_string(balance);
}

}  // namespace

void TopBar::UpdateSoftCurrency() { Write(SoftCurrencyText, GameData::I().GetSoftCurrency()); }
void TopBar::UpdateHardCurrency() { Write(HardCurrencyText, GameData::I().GetHardCurrency()); }
void TopBar::UpdateEventCurrency() { Write(EventCurrencyText, LimitedEventManager::I().GetEventCurrency()); }

void TopBar::OpenGoldPopup() { MenuNav::PushIfBuilt(GlobalInfo::UIPopupGoldIAP); }
void TopBar::OpenDiamondPopup() { MenuNav::PushIfBuilt(GlobalInfo::UIPopupDiamondIAP); }

void TopBar::Start() {
    if (BuySoftCurrencyButton) clicks_.push_back(BuySoftCurrencyButton->onClick_.Subscribe([] { OpenGoldPopup(); }));
    if (BuyHardCurrencyButton) clicks_.push_back(BuyHardCurrencyButton->onClick_.Subscribe([] { OpenDiamondPopup(); }));
    if (!EventCurrency) return;
    if (auto* button = EventCurrency->GetComponent<engine::ui::Button>()) {
        // The button picture is turned on only where the event entry has a Button to tap.
        if (engine::Transform* image = EventCurrency->transform()->Find("ButtonImage")) image->gameObject()->SetActive(true);
        clicks_.push_back(button->onClick_.Subscribe([] { MenuNav::PushIfBuilt(GlobalInfo::UIPopupEventIAP); }));
    }
}

void TopBar::OnEnable() {
    balances_.push_back(GameData::EventOnSoftCurrencyChanged.Subscribe([this] { UpdateSoftCurrency(); }));
    balances_.push_back(GameData::EventOnHardCurrencyChanged.Subscribe([this] { UpdateHardCurrency(); }));
    balances_.push_back(LimitedEventManager::EventOnCurrencyChanged.Subscribe([this] { UpdateEventCurrency(); }));
    if (EventCurrency) EventCurrency->SetActive(LimitedEventManager::I().IsActivateNow());
    // Changes made while the bar was disabled did not reach it, so the labels are written afresh.
    UpdateSoftCurrency();
    UpdateHardCurrency();
    UpdateEventCurrency();
}

// The callbacks capture this; dropping them here also keeps the next OnEnable from doubling them.
void TopBar::OnDisable() { balances_.clear(); }
