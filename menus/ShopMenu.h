#pragma once
// The shop: the Heroes tab lists every fighter as a card with its way to unlock it; the Gold and Diamond tabs
// hold the free and advert currency items, which their own code builds into the tab's container.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui
namespace Corvane::UI {
class UiTabs;
}

class ShopCharacterItem;

class ShopMenu : public Corvane::UI::BaseUIMenu {
public:
    enum class eShopMenuType { Heroes = 0, Gold = 1, Diamond = 2 };
    static constexpr int kTabCount = 3;
    // The location the currency items report with their adverts.
    static constexpr const char* kMoneyLocation = "Shop_Money";
    // Card backgrounds: free gold fighter, advert fighter, paid gold fighter, diamond fighter.
    enum Background { FreeGold = 0, Ads = 1, PaidGold = 2, Diamond = 3 };

    // Builds the Gold or Diamond tab's currency items into the tab's container, once per shop object; set by
    // the currency items' code. Nothing is built while it is empty.
    static inline std::function<void(eShopMenuType tab, engine::GameObject* container)> moneyTabBuilder_;

    ShopMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    engine::Ref<engine::ui::Button> BackButton;
    std::array<engine::Ref<engine::ui::Button>, kTabCount> TabButton;
    std::array<engine::Ref<engine::GameObject>, kTabCount> TabContent;
    // Entry 2t tab t unselected, 2t + 1 selected.
    std::array<engine::Ref<engine::GameObject>, 2 * kTabCount> ImageTabButton;
    // The scroll view inside each tab's content, and the container the currency items go into.
    std::array<engine::Ref<engine::ui::ScrollRect>, kTabCount> tabScroll_;
    std::array<engine::Ref<engine::GameObject>, kTabCount> tabItems_;
    std::array<std::string, 4> ShopItemBackgrounds;
    std::vector<ShopCharacterItem*> mShopItem;
    engine::Ref<engine::GameObject> CollectionNumber, EventBG;
    engine::Ref<Corvane::UI::UiTabs> tabs_;

    eShopMenuType mCurrentMenu = eShopMenuType::Heroes;
    std::string mBackMenuName;

    // The screen the back button returns to, right after the push ("MainMenu" when none).
    void SetBackMenu(const std::string& menuname) { mBackMenuName = menuname; }

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnTabChange(eShopMenuType newTab);
    void UpdateTabHeroes();
    void UpdateUnlocked();
    void UpdaetCollectionNumber();
    void TurnOnOffEvent();

    // Sizes a tab's container to the items in it, so it scrolls over all of them.
    static void FitItems(engine::GameObject* container);
    // Adds a card (made by the template) in table order; the list is sorted once all are there.
    void AddCard(ShopCharacterItem* card);

private:
    void Build();
    void OnBack();
    bool HeroesShown() const;

    bool built_ = false;
    std::vector<engine::Subscription> clicks_, events_;
};
