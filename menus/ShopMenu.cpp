/*
 * Runs the shop screen: its three tabs, the order of the fighter cards and the way back. Cards
 * arrive through AddCard before the first push; Init then calls Build, which sorts them, wires the
 * buttons and lets the currency tabs be filled, once per object. Both Init and a tab click go
 * through OnTabChange, which keeps buttons, contents and tab images in step and refreshes the
 * cards when Heroes opens.
 */
#include "menus/ShopMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UiTabs.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/ShopCharacterItem.h"

#include <algorithm>

namespace {

// A back menu name shorter than this counts as none, and OnBack goes to the main menu.
constexpr std::size_t kShortestBackMenu = 3;

// A tab number from a push parameter; anything else is no tab.
std::optional<int> TabOf(const std::any& value) {
    // Stays -1 for a value of another type, which the range test below turns into no tab.
    int tab = -1;
    if (const int* i = std::any_cast<int>(&value)) tab = *i;
    else if (const auto* t = std::any_cast<ShopMenu::eShopMenuType>(&value)) tab = static_cast<int>(*t);
    if (tab < 0 || tab >= ShopMenu::kTabCount) return std::nullopt;
    return tab;
}

// any_cast matches the exact type, so a plain 0.5 arrives as a double and needs its own case; an
// int gives no scroll.
std::optional<float> ScrollOf(const std::any& value) {
    if (const float* f = std::any_cast<float>(&value)) return *f;
    if (const double* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
    return std::nullopt;
}

// An index into ShopItemBackgrounds, or -1 for price types that keep the card's own background.
int BackgroundOf(const ConfigFighterRecord& r) {
    switch (r.price_type) {
        case CurrencyType::GOLD: return r.unlock_price == 0 ? ShopMenu::FreeGold : ShopMenu::PaidGold;
        case CurrencyType::DIAMOND: return ShopMenu::Diamond;
        case CurrencyType::ADS: return ShopMenu::Ads;
        default: return -1;
    }
}

}  // namespace

// Call it after the items are added, since the grid's preferred size is taken at that moment;
// without a grid nothing changes.
void ShopMenu::FitItems(engine::GameObject* container) {
    if (auto* grid = container ? container->GetComponent<engine::ui::GridLayoutGroup>() : nullptr)
        engine::ui::RectTransform::Ensure(container)->sizeDelta_ = grid->GetPreferredSize();
}

void ShopMenu::AddCard(ShopCharacterItem* card) {
    // The sort in Build reads Config() of each card unchecked, so a card must have had SetData
    // before it is added.
    if (!card || !card->Config()) return;
    int background = BackgroundOf(*card->Config());
    if (background >= 0 && card->BackgroundImage) card->BackgroundImage->sprite.texture = ShopItemBackgrounds[static_cast<std::size_t>(background)];
    mShopItem.push_back(card);
}

// Once, on the first push: the cards are all there by then, and the currency tabs get their items.
void ShopMenu::Build() {
    if (built_) return;
    built_ = true;
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
    // Stable, so cards of equal priority keep their table order.
    std::stable_sort(mShopItem.begin(), mShopItem.end(),
                     [](const ShopCharacterItem* a, const ShopCharacterItem* b) { return a->Config()->SortPriority < b->Config()->SortPriority; });
    // The sibling order has to follow the sorted list, because sorting the pointers alone moves
    // nothing on screen.
    for (std::size_t i = 0; i < mShopItem.size(); ++i) mShopItem[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    if (tabs_) {
        std::vector<Corvane::UI::UiTabs::Tab> tabs;
        // The selected image comes before the unselected one here, the reverse of their order in
        // ImageTabButton.
        for (std::size_t t = 0; t < TabButton.size(); ++t) tabs.push_back({TabButton[t], ImageTabButton[2 * t + 1], ImageTabButton[2 * t]});
        tabs_->Bind(std::move(tabs));
        clicks_.push_back(tabs_->onTabChosen_.Subscribe([this](int tab) {
            AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
            OnTabChange(static_cast<eShopMenuType>(tab));
        }));
    }
    if (moneyTabBuilder_)
        for (eShopMenuType tab : {eShopMenuType::Gold, eShopMenuType::Diamond})
            if (auto* items = tabItems_[static_cast<std::size_t>(tab)].get()) {
                moneyTabBuilder_(tab, items);
                FitItems(items);
            }
}

void ShopMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    Build();
    // Without a valid tab the one last open is shown again, and a scroll value is ignored.
    std::optional<int> tab = initParams.empty() ? std::nullopt : TabOf(initParams[0]);
    if (tab) mCurrentMenu = static_cast<eShopMenuType>(*tab);
    std::optional<float> scroll = tab && initParams.size() > 1 ? ScrollOf(initParams[1]) : std::nullopt;
    OnTabChange(mCurrentMenu);
    if (auto* view = scroll ? tabScroll_[static_cast<std::size_t>(*tab)].get() : nullptr) {
        engine::Vector2 position = view->normalizedPosition();
        // Only the horizontal position is taken from the caller: 1.4 becomes 1, and y stays as it
        // was.
        position.x = std::clamp(*scroll, 0.0f, 1.0f);
        view->SetNormalizedPosition(position);
    }
}

void ShopMenu::OnEnable() {
    TurnOnOffEvent();
    events_.push_back(GameData::EventOnCharacterUnlocked.Subscribe([this] { UpdaetCollectionNumber(); }));
}

// Pairs with OnEnable; without it each new showing would add one more subscription.
void ShopMenu::OnDisable() { events_.clear(); }

bool ShopMenu::HeroesShown() const {
    const auto& heroes = TabContent[static_cast<std::size_t>(eShopMenuType::Heroes)];
    return heroes && heroes->activeSelf();
}

void ShopMenu::OnTabChange(eShopMenuType newTab) {
    mCurrentMenu = newTab;
    auto open = static_cast<std::size_t>(newTab);
    if (tabs_) tabs_->Choose(static_cast<int>(open));
    // For tab 1, entries 2 and 3 are its unselected and selected images. The open tab's button is
    // disabled, so it cannot be chosen again.
    for (std::size_t t = 0; t < TabButton.size(); ++t) {
        if (TabButton[t]) TabButton[t]->interactable_ = t != open;
        if (TabContent[t]) TabContent[t]->SetActive(t == open);
        if (ImageTabButton[2 * t]) ImageTabButton[2 * t]->SetActive(t != open);
        if (ImageTabButton[2 * t + 1]) ImageTabButton[2 * t + 1]->SetActive(t == open);
    }
    // Has to come after the loop: UpdateTabHeroes does nothing while the Heroes content is
    // inactive.
    if (newTab == eShopMenuType::Heroes) UpdateTabHeroes();
    UpdaetCollectionNumber();
}

void ShopMenu::UpdateTabHeroes() {
    if (!HeroesShown()) return;
    for (ShopCharacterItem* card : mShopItem) card->UpdateProgress();
}

void ShopMenu::UpdateUnlocked() {
    if (!HeroesShown()) return;
    for (ShopCharacterItem* card : mShopItem) card->UpdateUnlocked();
}

// The collection counter is never shown.
void ShopMenu::UpdaetCollectionNumber() {
    if (CollectionNumber) CollectionNumber->SetActive(false);
}

void ShopMenu::TurnOnOffEvent() {
    if (EventBG) EventBG->SetActive(LimitedEventManager::I().IsActivateNow());
}

void ShopMenu::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    std::string back = mBackMenuName.size() >= kShortestBackMenu ? mBackMenuName : std::string(GlobalInfo::UIMenuMain);
    // The name serves for one return only; the next visit needs its own SetBackMenu.
    mBackMenuName.clear();
    MenuNav::PushAndClose(back, this);
}
