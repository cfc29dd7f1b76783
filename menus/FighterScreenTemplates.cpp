/*
 * Connects the fighter selection, the shop, the buy popup and their two item parts to their
 * layouts. Register ties each path to a bind function, which adds the screen's component to the
 * layout's root and fills its references by element name. The two larger screens also create one
 * item per fighter record while they are being bound, using the part paths registered here.
 * Element names are built from indices and CurrencyType names, so layout names and array orders
 * have to change together.
 */
#include "menus/FighterScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/UiTabs.h"
#include "menus/BuyFighterPopup.h"
#include "menus/ChooseFighterMenu.h"
#include "menus/FighterChooseAvatar.h"
#include "menus/FighterUnlock.h"
#include "menus/MenuTemplates.h"
#include "menus/ShopCharacterItem.h"
#include "menus/ShopMenu.h"

#include <array>
#include <string>

namespace {

using Corvane::UI::UiLayout;
using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Element names by CurrencyType.
constexpr std::array<const char*, kCurrencyTypeCount> kPriceNames{"Gold", "Diamond", "Ads", "Win", "RealMoney", "Casino", "EventSpecial", "EventBuyPack"};

// The container a scroll grid lines its items up in.
engine::GameObject* ScrollContent(engine::GameObject* scrollGrid) {
    // Gives null for an absent grid, a grid without a ScrollRect or one without content; the
    // callers check for it and then add no items.
    auto* scroll = scrollGrid ? scrollGrid->GetComponent<engine::ui::ScrollRect>() : nullptr;
    return scroll && scroll->content_ ? scroll->content_->gameObject() : nullptr;
}

// The shop's tabs scroll sideways: one row of items.
void OneRow(engine::GameObject* content) {
    if (auto* grid = content ? content->GetComponent<engine::ui::GridLayoutGroup>() : nullptr) {
        grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
    }
}

// The index is the CurrencyType value, so the arrays may not be longer than kPriceNames. With the
// prefix "Actions/BuyGroup/", index 1 binds "Actions/BuyGroup/BuyButtonDiamond" and, beneath it,
// "PriceTextDiamond".
template <std::size_t N>
void BindPrices(const UiLayoutView& view, std::array<engine::Ref<Button>, N>& buttons, std::array<engine::Ref<Text>, N>& labels, const std::string& prefix) {
    for (std::size_t p = 0; p < N; ++p) {
        std::string button = prefix + "BuyButton" + kPriceNames[p];
        buttons[p] = engine::Ref<Button>(view.Get<Button>(button));
        labels[p] = engine::Ref<Text>(view.Get<Text>(button + "/PriceText" + kPriceNames[p]));
    }
}

// Both paths are used twice, to register the part and to instantiate it, so the constants keep the
// two in step.
constexpr const char* kTilePath = "UI/Parts/FighterChooseAvatar";
constexpr const char* kCardPath = "UI/Parts/ShopCharacterItem";

void BindTile(const UiLayoutView& view) {
    auto* tile = view.root()->AddComponent<FighterChooseAvatar>();
    tile->AvatarBG = engine::Ref<Button>(view.Get<Button>("AvatarBG"));
    tile->AvatarBorder = engine::Ref<Image>(view.Get<Image>("AvatarBorder"));
    tile->FighterAvatar = engine::Ref<Image>(view.Get<Image>("AvatarBG/Clip/FighterAvatar"));
    tile->CommingSoonImage = engine::Ref<engine::GameObject>(view.Find("AvatarBG/CommingSoonImage"));
    tile->TrialImage = engine::Ref<engine::GameObject>(view.Find("AvatarBG/TrialImage"));
    // The order matters: FighterChooseAvatar::UpdateStatus picks a locked fighter's badge by its
    // price type and takes the last entry for an owned one. "Owned" therefore has to be added
    // after all the price names.
    for (const char* status : kPriceNames) tile->CharacterStatus.emplace_back(view.Find(std::string("AvatarBG/CharacterStatus/") + status));
    tile->CharacterStatus.emplace_back(view.Find("AvatarBG/CharacterStatus/Owned"));
}

// An item template under `parent`, named after the fighter so a tap can find it.
template <typename Item>
Item* MakeItem(const char* path, engine::Transform* parent, const std::string& name) {
    // The Item component is the one that the path's bind function adds to the root, so Item must
    // match the path: FighterChooseAvatar for the tile, ShopCharacterItem for the card. Null comes
    // back when nothing was made or the component is absent.
    engine::GameObject* made = engine::Instantiate(path, parent);
    if (!made) return nullptr;
    made->SetName(name);
    return made->GetComponent<Item>();
}

void BindChooseFighter(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<ChooseFighterMenu>();
    BindTopBar(view, "TopBar");
    // The tiles are only created and named here; their records are not set, unlike the shop's
    // cards. A tile that could not be made still takes up a null entry, which keeps the list in
    // step with FighterUnlock::Records().
    if (engine::GameObject* content = ScrollContent(view.Find("Grid"))) {
        for (const ConfigFighterRecord& record : FighterUnlock::Records())
            menu->Fighter.emplace_back(MakeItem<FighterChooseAvatar>(kTilePath, content->transform(), "Fighter" + std::to_string(record.id)));
        // Runs after the loop, when the content holds all its tiles.
        ShopMenu::FitItems(content);
    }
    menu->EventBG = engine::Ref<engine::GameObject>(view.Find("EventBG"));
    menu->P1 = engine::Ref<engine::GameObject>(view.Find("P1"));
    menu->HideCharacterFilter = engine::Ref<engine::GameObject>(view.Find("HideCharacterFilter"));
    menu->buyGroup_ = engine::Ref<engine::GameObject>(view.Find("Actions/BuyGroup"));
    menu->boosterPanel_ = engine::Ref<engine::GameObject>(view.Find("BoosterPanel"));
    menu->FightButton = engine::Ref<Button>(view.Get<Button>("Actions/FightButton"));
    menu->FightButtonText = engine::Ref<Text>(view.Get<Text>("Actions/FightButton/FightButtonText"));
    menu->FreeTry_FightButton = engine::Ref<Button>(view.Get<Button>("Actions/FreeTry_FightButton"));
    menu->TrialCooldownText = engine::Ref<Text>(view.Get<Text>("Actions/TrialCooldownText"));
    menu->BackButton = engine::Ref<Button>(view.Get<Button>("BackButton"));
    menu->showUnlockButton_ = engine::Ref<Button>(view.Get<Button>("P1/ShowUnlockButton"));
    BindPrices(view, menu->BuyButton, menu->PriceText, "Actions/BuyGroup/");
    // The portrait and name lists get a single entry each, while the small avatars below have two
    // slots.
    menu->BigAvatar.emplace_back(view.Get<Image>("P1/Portrait/BigAvatar0"));
    menu->NameText.emplace_back(view.Get<Text>("P1/NameGroup/NameText0"));
    for (std::size_t s = 0; s < 2; ++s) {
        // The slot number appears in the folder and again in the element: slot 1 binds
        // "P1/Slot1/Clip/SelectedCharacterSmallAvatar1".
        std::string slot = "P1/Slot" + std::to_string(s) + "/";
        menu->BGSelectedCharacterSmallAvatar[s] = engine::Ref<Image>(view.Get<Image>(slot + "BGSelectedCharacterSmallAvatar" + std::to_string(s)));
        menu->SelectedCharacterSmallAvatar[s] = engine::Ref<Image>(view.Get<Image>(slot + "Clip/SelectedCharacterSmallAvatar" + std::to_string(s)));
    }
    menu->StateHpText = engine::Ref<Text>(view.Get<Text>("P1/HpRow/StateHpText"));
    menu->StateDmgText = engine::Ref<Text>(view.Get<Text>("P1/DmgRow/StateDmgText"));
    menu->StateKiText = engine::Ref<Text>(view.Get<Text>("P1/KiRow/StateKiText"));
    menu->StatHpBar = engine::Ref<Image>(view.Get<Image>("P1/HpRow/StatHpBar"));
    menu->StatDmgBar = engine::Ref<Image>(view.Get<Image>("P1/DmgRow/StatDmgBar"));
    menu->StatKiBar = engine::Ref<Image>(view.Get<Image>("P1/KiRow/StatKiBar"));
    for (std::size_t t = 0; t < 3; ++t) {
        std::string booster = "BoosterPanel/Booster" + std::to_string(t) + "/";
        std::string n = std::to_string(t);
        menu->BoosterRemainText[t] = engine::Ref<Text>(view.Get<Text>(booster + "BoosterRemainText" + n));
        // Each booster has two neighbouring entries, the video button at the even index and the
        // use button after it. Booster 2 fills entries 4 and 5, and the text array follows the
        // same order.
        menu->BoosterUseButton[2 * t] = engine::Ref<Button>(view.Get<Button>(booster + "BoosterAdsButton" + n));
        menu->BoosterUseButton[2 * t + 1] = engine::Ref<Button>(view.Get<Button>(booster + "BoosterUseButton" + n));
        menu->BoosterButtonText[2 * t] = engine::Ref<Text>(view.Get<Text>(booster + "BoosterAdsButton" + n + "/BoosterAdsText" + n));
        menu->BoosterButtonText[2 * t + 1] = engine::Ref<Text>(view.Get<Text>(booster + "BoosterUseButton" + n + "/BoosterUseText" + n));
    }
}

// Binds the card's parts only. The fighter's data comes from BindShop through SetData, once
// MakeItem has returned the finished card.
void BindCard(const UiLayoutView& view) {
    auto* card = view.root()->AddComponent<ShopCharacterItem>();
    card->BackgroundImage = engine::Ref<Image>(view.Get<Image>("BackgroundImage"));
    card->CharacterImage = engine::Ref<Image>(view.Get<Image>("Clip/CharacterImage"));
    card->CharacterName = engine::Ref<Text>(view.Get<Text>("NameGroup/CharacterName"));
    card->UnlockedObject = engine::Ref<engine::GameObject>(view.Find("UnlockedObject"));
    // The prefix is empty because the price buttons sit directly under the card's root, not in a
    // group as on the selection screen.
    BindPrices(view, card->BuyButton, card->PriceText, "");
    card->StateHpText = engine::Ref<Text>(view.Get<Text>("HpRow/StateHpText"));
    card->StateDmgText = engine::Ref<Text>(view.Get<Text>("DmgRow/StateDmgText"));
    card->StateKiText = engine::Ref<Text>(view.Get<Text>("KiRow/StateKiText"));
    card->StatHpBar = engine::Ref<Image>(view.Get<Image>("HpRow/StatHpBar"));
    card->StatDmgBar = engine::Ref<Image>(view.Get<Image>("DmgRow/StatDmgBar"));
    card->StatKiBar = engine::Ref<Image>(view.Get<Image>("KiRow/StatKiBar"));
}

void BindShop(const UiLayoutView& view) {
    auto* shop = view.root()->AddComponent<ShopMenu>();
    BindTopBar(view, "TopBar");
    shop->BackButton = engine::Ref<Button>(view.Get<Button>("BackButton"));
    shop->tabs_ = engine::Ref<Corvane::UI::UiTabs>(view.Find("Tabs")->AddComponent<Corvane::UI::UiTabs>());
    // These names complete the scroll paths, so tab 1 looks for "TabContent1/GoldScroll". Heroes
    // has to stay first, because the fighter cards go into tabItems_[0].
    constexpr std::array<const char*, ShopMenu::kTabCount> kTabs{"Heroes", "Gold", "Diamond"};
    for (std::size_t t = 0; t < kTabs.size(); ++t) {
        std::string button = "Tabs/TabButton" + std::to_string(t);
        std::string content = "TabContent" + std::to_string(t);
        shop->TabButton[t] = engine::Ref<Button>(view.Get<Button>(button));
        // Two pictures per tab in one flat array, off before on: tab 2 uses entries 4 and 5.
        shop->ImageTabButton[2 * t] = engine::Ref<engine::GameObject>(view.Find(button + "/ImageOff"));
        shop->ImageTabButton[2 * t + 1] = engine::Ref<engine::GameObject>(view.Find(button + "/ImageOn"));
        shop->TabContent[t] = engine::Ref<engine::GameObject>(view.Find(content));
        engine::GameObject* scroll = view.Find(content + "/" + kTabs[t] + "Scroll");
        // A tab whose scroll is not found keeps null here and in tabItems_; OneRow and the card
        // loop below both accept that.
        shop->tabScroll_[t] = engine::Ref<engine::ui::ScrollRect>(scroll ? scroll->GetComponent<engine::ui::ScrollRect>() : nullptr);
        shop->tabItems_[t] = engine::Ref<engine::GameObject>(ScrollContent(scroll));
        OneRow(shop->tabItems_[t].get());
    }
    shop->ShopItemBackgrounds = {"Generated/ShopCardFree", "Generated/ShopCardAds", "Generated/ShopCardGold", "Generated/ShopCardDiamond"};
    shop->CollectionNumber = engine::Ref<engine::GameObject>(view.Find("CollectionNumber"));
    shop->EventBG = engine::Ref<engine::GameObject>(view.Find("EventBG"));
    if (engine::GameObject* heroes = shop->tabItems_[0].get()) {
        for (const ConfigFighterRecord& record : FighterUnlock::Records()) {
            auto* card = MakeItem<ShopCharacterItem>(kCardPath, heroes->transform(), "Card" + std::to_string(record.id));
            // Unlike the selection grid, a card that could not be made is left out altogether, so
            // positions in the shop's card list need not match the record order.
            if (!card) continue;
            // The card gets its record and its shop before the shop takes it in, so AddCard
            // receives a card that is already filled.
            card->SetData(record, shop);
            shop->AddCard(card);
        }
        ShopMenu::FitItems(heroes);
    }
}

void BindBuyFighterPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<BuyFighterPopup>();
    popup->CharacterAvatar = engine::Ref<Image>(view.Get<Image>("Panel/Portrait/CharacterAvatar"));
    popup->ContentText = engine::Ref<Text>(view.Get<Text>("Panel/ContentText"));
    // There are two ways to say yes: ButtonYes carries a currency picture and a price, while
    // AdsButtonYes has only a text of its own. Each is bound with the parts beneath it.
    popup->ButtonNo = engine::Ref<Button>(view.Get<Button>("Panel/ButtonNo"));
    popup->ButtonYes = engine::Ref<Button>(view.Get<Button>("Panel/ButtonYes"));
    popup->CurrencyImage = engine::Ref<Image>(view.Get<Image>("Panel/ButtonYes/CurrencyImage"));
    popup->PriceText = engine::Ref<Text>(view.Get<Text>("Panel/ButtonYes/PriceText"));
    popup->AdsButtonYes = engine::Ref<Button>(view.Get<Button>("Panel/AdsButtonYes"));
    popup->AdsPriceText = engine::Ref<Text>(view.Get<Text>("Panel/AdsButtonYes/AdsPriceText"));
}

}  // namespace

namespace FighterScreenTemplates {

// Has to run before any of these screens is built. The last two entries are the parts that
// MakeItem instantiates while the selection screen or the shop is being bound, so those screens
// would have no fighter items without them.
void Register() {
    UiLayout::RegisterScreen("UI/ChooseFighter", BindChooseFighter);
    UiLayout::RegisterScreen("UI/ShopMenu", BindShop);
    UiLayout::RegisterScreen("UI/Popup/BuyFighterPopup", BindBuyFighterPopup);
    UiLayout::RegisterScreen(kTilePath, BindTile);
    UiLayout::RegisterScreen(kCardPath, BindCard);
}

}  // namespace FighterScreenTemplates
