// Fighter selection, the shop's fighter cards and the unlock popup in the real game's menus.

#include "support/MenuDriver.h"
#include "support/ScriptedServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/BuyFighterPopup.h"
#include "menus/ChooseFighterMenu.h"
#include "menus/DailyTaskManager.h"
#include "menus/FighterChooseAvatar.h"
#include "menus/FighterUnlock.h"
#include "menus/IAPStoreAdsItem.h"
#include "menus/IAPStoreFreeItem.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/ShopCharacterItem.h"
#include "menus/ShopMenu.h"
#include "services/sdk/ScriptedAdvertSdk.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;
using testsupport::ScriptedServices;

// Fighters of the shipped table.
constexpr int kGold1000 = 4, kGold1500 = 7, kAds2 = 3, kWin = 10, kCasino = 14, kEvent = 37, kLockedGold = 1;

// DisplayOrder gets the sort key and the ownership as functions, so the order can be checked
// without a started game.
TEST(FighterListTest, SortedByKeyThenIdWithOwnedFightersFirst) {
    // Every WIN fighter has key 0, like the free fighter 0: the id decides.
    std::map<int, int> key{{0, 0}, {10, 0}, {20, 0}, {3, 5}, {4, 7}};
    std::set<int> owned{4, 20};
    // Owned fighters lead whatever their key: 20 (key 0) and then 4 (key 7). The rest follow by
    // key, with 0 before 10 because both have key 0, and 3 (key 5) comes last.
    auto order = ChooseFighterMenu::DisplayOrder({20, 4, 10, 3, 0}, [&](int id) { return key[id]; }, [&](int id) { return owned.count(id) > 0; });
    EXPECT_EQ(order, (std::vector<int>{20, 4, 0, 10, 3}));
}

TEST(FighterListTest, StatBarsRunFromTenPercentToFull) {
    struct Case {
        int value, minimum, delta;
        float fill;
    };
    // The fill is 0.1 + 0.9 * (value - minimum) / delta: 125 over a minimum of 100 with delta 50
    // gives 0.1 + 0.45 = 0.55. A delta of 0 gives a full bar instead of a division by zero, and 90
    // would come to -0.08, which is cut to 0 and not raised to the usual 0.1.
    for (const Case& c : {Case{100, 100, 50, 0.1f}, Case{150, 100, 50, 1}, Case{125, 100, 50, 0.55f}, Case{100, 100, 0, 1}, Case{90, 100, 50, 0.0f}})
        EXPECT_FLOAT_EQ(FighterUnlock::StatFill(c.value, c.minimum, c.delta), c.fill) << c.value << " delta " << c.delta;
}

ReturningPlayer Player(int gold, int diamonds = 0) {
    ReturningPlayer player;
    player.gold = gold;
    player.diamonds = diamonds;
    return player;
}

// Null both when the screen is not shown and when it is shown but of another type, so callers
// check the result before they use it.
template <typename T>
T* Open(const std::string& id) {
    return dynamic_cast<T*>(CanvasManager::I()->IsSpecificUIShown(id));
}

bool Shown(const std::string& id) { return CanvasManager::I()->IsSpecificUIShown(id) != nullptr; }

// Null when no card has this id. The tests below use the result unchecked, so the id must belong
// to a fighter the shop lists.
ShopCharacterItem* Card(ShopMenu* shop, int id) {
    for (ShopCharacterItem* card : shop->mShopItem)
        if (card->Config()->id == id) return card;
    return nullptr;
}

// Goes through the main menu's button as a player would, so the menu has to be showing. Null when
// the tap fails or the shop does not open in time.
ShopMenu* OpenShop(MenuDriver& driver) {
    if (!driver.Tap("MainMenu/ShopButton") || !driver.WaitOpen(GlobalInfo::UIMenuShop)) return nullptr;
    return Open<ShopMenu>(GlobalInfo::UIMenuShop);
}

// The scripted network has a video and plays it to its end, with or without the reward.
void VideoReady() { ScriptedServices::Advert()->rewardedVideoAvailable_ = true; }
// Plays only the network's side, so the game must already have asked for a video. The order is
// opened, rewarded, closed; leaving out the middle event makes it a video closed early. The two
// ticks at the end let the game act on the events before the caller checks anything.
void PlayVideo(MenuDriver& driver, bool rewarded) {
    auto* sdk = ScriptedServices::Advert();
    sdk->Raise(Corvane::Sdk::AdSdkEvent::RewardedVideoOpened);
    if (rewarded) sdk->Raise(Corvane::Sdk::AdSdkEvent::RewardedVideoRewarded);
    sdk->Raise(Corvane::Sdk::AdSdkEvent::RewardedVideoClosed);
    driver.Tick(2);
}

TEST(FighterShopTest, GoldFightersSellAtTheExactPriceAndOneShortOpensTheTopUp) {
    // Exactly the price of the first fighter, so the purchase must succeed and leave 0.
    MenuDriver driver(Player(1000));
    ASSERT_TRUE(driver.Start());
    ShopMenu* shop = OpenShop(driver);
    ASSERT_NE(shop, nullptr);

    Card(shop, kGold1000)->OnClicked();
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(kGold1000));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 0);
    EXPECT_TRUE(Card(shop, kGold1000)->UnlockedObject->activeSelf());
    driver.Tick(2);
    EXPECT_TRUE(Shown(GlobalInfo::UIPopupReward)) << "the bought fighter shows its reward popup";
    driver.Back();
    driver.TickSeconds(0.2f);  // past the back key's repeat guard
    EXPECT_FALSE(Shown(GlobalInfo::UIPopupReward));

    // The balance is 0 after the first purchase, so this makes 1499 against a price of 1500. The
    // refusal must take nothing and leave the fighter locked.
    GameData::I().AddSoftCurrency(1499);
    Card(shop, kGold1500)->OnClicked();
    EXPECT_FALSE(GameData::I().IsUnlockedFighter(kGold1500));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 1499);
    driver.Tick(2);
    EXPECT_TRUE(Shown(GlobalInfo::UIPopupGoldIAP)) << "one short opens the gold top-up";
    driver.Back();
    driver.Tick(2);
    EXPECT_FALSE(Shown(GlobalInfo::UIPopupGoldIAP));
    // These two are not sold for gold. The clicks come with the top-up popup already closed, so a
    // popup found afterwards could only be theirs.
    for (int id : {kWin, kCasino}) {
        Card(shop, id)->OnClicked();
        EXPECT_FALSE(GameData::I().IsUnlockedFighter(id)) << id;
    }
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 1499) << "WIN and CASINO fighters charge nothing";
    driver.Tick(2);
    EXPECT_FALSE(Shown(GlobalInfo::UIPopupGoldIAP)) << "nor open a popup";
    EXPECT_FALSE(Shown(GlobalInfo::UIPopupReward)) << "nor open a popup";
    EXPECT_TRUE(driver.Screenshot("kiclash-shop-heroes.png"));

    ASSERT_TRUE(driver.Tap("ShopMenu/BackButton"));
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain)) << "the main menu set itself as the way back";
    // Starts the game again, so the ownership checked next must come from the save and not from
    // memory.
    ASSERT_TRUE(driver.Restart());
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(kGold1000)) << "a bought fighter stays owned";
}

TEST(FighterShopTest, AnAdvertFighterCountsItsVideosAndUnlocksWithOneRewardPopup) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ShopMenu* shop = OpenShop(driver);
    ASSERT_NE(shop, nullptr);
    VideoReady();
    // The pointer is kept for the whole test, as the shop stays open and updates the same card
    // after each video.
    ShopCharacterItem* card = Card(shop, kAds2);
    // Reads the text at each call, so it follows the card through 0/2 and 1/2. The price labels
    // are indexed by currency type.
    auto label = [&] { return card->PriceText[static_cast<std::size_t>(CurrencyType::ADS)]->text; };
    EXPECT_EQ(label(), "0/2 Ads");
    card->OnClicked();
    PlayVideo(driver, false);
    EXPECT_EQ(label(), "0/2 Ads") << "a video closed early changes nothing";
    card->OnClicked();
    PlayVideo(driver, true);
    EXPECT_EQ(label(), "1/2 Ads");
    EXPECT_FALSE(Shown(GlobalInfo::UIPopupReward)) << "no reward before the unlock";
    // The second rewarded video reaches the 2 that are needed, so this one unlocks the fighter and
    // opens the popup. The early closed video before did not count towards it.
    card->OnClicked();
    PlayVideo(driver, true);
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(kAds2));
    EXPECT_TRUE(card->UnlockedObject->activeSelf());
    EXPECT_TRUE(Shown(GlobalInfo::UIPopupReward));
    driver.Back();
    driver.Tick(2);
    EXPECT_FALSE(Shown(GlobalInfo::UIPopupReward)) << "one reward popup";
    // A further report for a fighter already owned returns false, so it cannot start another
    // unlock.
    EXPECT_FALSE(GameData::I().AddAdsUnlockProgress(kAds2, "ShopMenu")) << "no second reward for an owned fighter";
}

TEST(FighterShopTest, TheCurrencyTabsSellTheTopUpItemsUnderTheShopsLocation) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    // Opened by a push with a tab number instead of a tap, so the shop starts on a currency tab.
    ShopMenu* shop = dynamic_cast<ShopMenu*>(CanvasManager::I()->Push(GlobalInfo::UIMenuShop, {2}));
    ASSERT_NE(shop, nullptr);
    driver.Tick(2);
    struct Case {
        ShopMenu::eShopMenuType tab;
        std::size_t free, ads;
    };
    for (const Case& c : {Case{ShopMenu::eShopMenuType::Gold, 1, 2}, Case{ShopMenu::eShopMenuType::Diamond, 1, 1}}) {
        engine::GameObject* items = shop->tabItems_[static_cast<std::size_t>(c.tab)].get();
        ASSERT_NE(items, nullptr);
        // The argument true includes inactive objects, which matters because only one of the two
        // tabs can be showing.
        EXPECT_EQ(items->GetComponentsInChildren<IAPStoreFreeItem>(true).size(), c.free);
        auto ads = items->GetComponentsInChildren<IAPStoreAdsItem>(true);
        EXPECT_EQ(ads.size(), c.ads);
        for (IAPStoreAdsItem* item : ads) EXPECT_EQ(item->ParentLocation(), ShopMenu::kMoneyLocation);
        // Gold holds 1 + 2 = 3 children and Diamond 1 + 1 = 2. An extra wrapper or a leftover
        // child would take a grid cell of its own and show up here.
        EXPECT_EQ(items->transform()->childCount(), static_cast<int>(c.free + c.ads)) << "one grid cell each";
    }
    EXPECT_TRUE(driver.Screenshot("kiclash-shop-diamonds.png"));
    // GoogleTest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(driver.Errors().empty()) << driver.Errors().front();
}

TEST(FighterShopTest, ATabNamedByThePushOpensAndBadParametersAreIgnored) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    // The first parameter picks tab 1, Gold; the extra float after it must do no harm.
    ShopMenu* shop = dynamic_cast<ShopMenu*>(CanvasManager::I()->Push(GlobalInfo::UIMenuShop, {1, 7.5f}));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->mCurrentMenu, ShopMenu::eShopMenuType::Gold);
    EXPECT_TRUE(shop->TabContent[1]->activeSelf());
    EXPECT_FALSE(shop->TabContent[0]->activeSelf());
    EXPECT_FALSE(shop->TabButton[1]->interactable_);
    // No tab has the number 9, and the next push passes text where a number is expected. Both
    // leave the tab as it was.
    CanvasManager::I()->Push(GlobalInfo::UIMenuShop, {9});
    EXPECT_EQ(shop->mCurrentMenu, ShopMenu::eShopMenuType::Gold) << "an unknown tab keeps the last one";
    CanvasManager::I()->Push(GlobalInfo::UIMenuShop, {std::string("Heroes")});
    EXPECT_EQ(shop->mCurrentMenu, ShopMenu::eShopMenuType::Gold);
    // Replaces the way back that the shop would otherwise take, and HandleSafeChoice then follows
    // it as the back key does.
    shop->SetBackMenu(GlobalInfo::UIMenuChooseFighter);
    shop->HandleSafeChoice();
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuChooseFighter)) << "back to the screen that opened it";
}

TEST(BuyFighterPopupTest, OnlyFightersForSaleOfferAPriceAndBadCallsClose) {
    MenuDriver driver(Player(600));
    ASSERT_TRUE(driver.Start());
    auto open = [](const Corvane::UI::UIParams& params) { return dynamic_cast<BuyFighterPopup*>(CanvasManager::I()->Push(GlobalInfo::UIPopupBuyFighter, params)); };
    // No parameter, an id that no fighter has, and a text. The last fails although 1 is a real
    // fighter's id: the type must fit, and text is not converted to a number. The returned pointer
    // is ignored, because the popup closes itself during the push.
    for (const Corvane::UI::UIParams& bad : {Corvane::UI::UIParams{}, Corvane::UI::UIParams{12345}, Corvane::UI::UIParams{std::string("1")}}) {
        open(bad);
        EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupBuyFighter));
    }
    // Neither fighter can be bought here, so only the No button is offered. HandleSafeChoice
    // closes the popup before the next fighter's one is pushed.
    for (int id : {kCasino, kWin}) {
        BuyFighterPopup* popup = open({id});
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->ButtonNo->gameObject()->activeSelf());
        EXPECT_FALSE(popup->ButtonYes->gameObject()->activeSelf()) << id;
        EXPECT_FALSE(popup->AdsButtonYes->gameObject()->activeSelf()) << id;
        popup->HandleSafeChoice();
    }
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 600);

    bool noRan = false;
    // The second parameter is the action for No. It writes to noRan by reference, so the flag is
    // declared before the popup and outlives it.
    BuyFighterPopup* popup = open({kLockedGold, BuyFighterPopup::Action([&noRan] { noRan = true; })});
    EXPECT_EQ(popup->PriceText->text, "x500");
    EXPECT_EQ(popup->ContentText->text, "Do you want to unlock Brakka?");
    driver.Tick(2);
    EXPECT_TRUE(driver.Screenshot("kiclash-buy-fighter.png"));
    // 600 gold less the price of 500 leaves 100.
    ASSERT_TRUE(driver.Tap("Popup/BuyFighterPopup/ButtonYes"));
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(kLockedGold));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 100);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupBuyFighter));
    EXPECT_FALSE(noRan) << "the no action runs only after No";
}

// The mode is set before the push because the screen decides by it what to offer when it opens.
// Null when the push yields no such menu.
ChooseFighterMenu* OpenSelection(GameMode mode) {
    GameData::I().SetCurrentGameMode(mode);
    return dynamic_cast<ChooseFighterMenu*>(CanvasManager::I()->Push(GlobalInfo::UIMenuChooseFighter));
}

// Entries of the list may be empty or have no fighter data yet, and both are skipped. Null when no
// tile has the id.
FighterChooseAvatar* Tile(ChooseFighterMenu* menu, int id) {
    for (const auto& tile : menu->Fighter)
        if (tile && tile->FighterData && tile->FighterData->id == id) return tile.get();
    return nullptr;
}

// Looks at each badge's own active flag, so a badge inside a hidden tile still counts.
bool AnyTrialBadge(ChooseFighterMenu* menu) {
    for (const auto& tile : menu->Fighter)
        if (tile && tile->TrialImage && tile->TrialImage->activeSelf()) return true;
    return false;
}

TEST(ChooseFighterTest, TournamentAndTrainingOfferNoTrialsAndNoBoosters) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    for (GameMode mode : {GameMode::VERSUS, GameMode::TOURNAMENT, GameMode::TRAINING}) {
        SCOPED_TRACE(GameModeName(mode));
        ChooseFighterMenu* menu = OpenSelection(mode);
        ASSERT_NE(menu, nullptr);
        bool offers = mode == GameMode::VERSUS;
        EXPECT_EQ(menu->boosterPanel_->activeSelf(), offers);
        EXPECT_EQ(AnyTrialBadge(menu), offers);
        // Focusing a locked fighter takes the normal fight button away in all three modes. Only
        // VERSUS puts the free try in its place, while the price is filled in every time.
        menu->OnAvatarClicked(kLockedGold);
        EXPECT_EQ(menu->FreeTry_FightButton->gameObject()->activeSelf(), offers);
        EXPECT_FALSE(menu->FightButton->gameObject()->activeSelf());
        EXPECT_EQ(menu->PriceText[0]->text, "x500");
    }
}

TEST(ChooseFighterTest, TheWalkPicksTwoFightersAndSkipsWhatIsGone) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    // Saved ids that no fighter has, set before the screen opens, which is when it reads them.
    GameData::I().SetLastSelectFighter({4242, 4343});
    ChooseFighterMenu* menu = OpenSelection(GameMode::VERSUS);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Pick().FocusedId(), 0) << "an unknown saved selection focuses the first owned fighter";
    EXPECT_EQ(menu->FightButtonText->text, "CHOOSE");
    // The first tap fills slot 0 with fighter 0 and moves the focus on to 2. With one slot left to
    // fill, the button changes from CHOOSE to FIGHT.
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    EXPECT_EQ(menu->Pick().Slots()[0], 0);
    EXPECT_EQ(menu->Pick().FocusedId(), 2);
    EXPECT_EQ(menu->FightButtonText->text, "FIGHT");
    EXPECT_TRUE(Tile(menu, 0)->IsSelected);
    driver.Tick(2);
    EXPECT_TRUE(driver.Screenshot("kiclash-choose-fighter.png"));

    // The back key undoes the pick instead of leaving the screen: slot 0 is current again and the
    // tile loses its mark. Fighter 0 is in focus once more, so the next tap picks it again.
    driver.Back();
    EXPECT_EQ(menu->Pick().CurrentSlot(), 0);
    EXPECT_FALSE(Tile(menu, 0)->IsSelected);
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    // Looking at a locked fighter between the two picks must not end up in the second slot; the
    // click on 2 replaces it.
    menu->OnAvatarClicked(kLockedGold);
    menu->OnAvatarClicked(2);
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuPreBattle));
    // The fight is already on its way, so a late second call must not change the chosen pair 0 and
    // 2.
    menu->GoFight();  // over the versus screen: nothing more
    EXPECT_EQ(GameManager::I()->P1FighterID, (std::array<int, 2>{0, 2}));
}

// Each pick and undo takes a fighter out of the visit's list (a picked fighter is not offered again), so
// picking the last one leaves none for slot 1.
TEST(ChooseFighterTest, WithNoOwnedFighterLeftTheSecondSlotStaysEmpty) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ChooseFighterMenu* menu = OpenSelection(GameMode::VERSUS);
    ASSERT_NE(menu, nullptr);
    // Each pass picks the focused fighter, undoes the pick and focuses the first one left, so the
    // list shrinks by one until a single fighter remains.
    while (menu->Pick().Available().size() > 1) {
        menu->OnFightButtonClicked();
        ASSERT_TRUE(menu->UnSelect());
        menu->OnAvatarClicked(menu->Pick().Available().front());
    }
    // Picks that last fighter and keeps it. Slot 1 then has nobody to focus, which is marked by
    // -1, and with no focus both the fight button and the buy group are hidden.
    menu->OnFightButtonClicked();
    EXPECT_EQ(menu->Pick().CurrentSlot(), 1);
    EXPECT_EQ(menu->Pick().FocusedId(), -1);
    EXPECT_FALSE(menu->FightButton->gameObject()->activeSelf());
    EXPECT_FALSE(menu->buyGroup_->activeSelf());
    menu->OnAvatarClicked(kLockedGold);
    EXPECT_TRUE(menu->buyGroup_->activeSelf()) << "a locked fighter can still be looked at";
}

TEST(ChooseFighterTest, EventFightersAppearOnceTheEventStarted) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ChooseFighterMenu* menu = OpenSelection(GameMode::VERSUS);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Tile(menu, kEvent)->gameObject()->activeSelf());
    EXPECT_TRUE(Tile(menu, kLockedGold)->gameObject()->activeSelf());
    LimitedEventManager::I().SetData(R"({"EventStarted": true})");
    // The open screen does not follow the event data by itself in this test; SortUI decides again
    // which tiles are shown.
    menu->SortUI();
    EXPECT_TRUE(Tile(menu, kEvent)->gameObject()->activeSelf());
}

TEST(ChooseFighterTest, WithTheTriesUsedUpTheCooldownCountsDown) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    // One use is enough to spend the day's free tries. It is made before the screen opens, so no
    // badge should appear at all.
    DailyTaskManager::I()->UseFreeTry();
    ChooseFighterMenu* menu = OpenSelection(GameMode::VERSUS);
    ASSERT_NE(menu, nullptr);
    driver.Tick(2);
    EXPECT_FALSE(AnyTrialBadge(menu));
    EXPECT_TRUE(menu->TrialCooldownText->gameObject()->activeSelf());
    // Only the start of the text is compared, as the time left depends on when the test runs.
    EXPECT_TRUE(menu->TrialCooldownText->text.starts_with("Next Trial: ")) << menu->TrialCooldownText->text;
    menu->OnAvatarClicked(kLockedGold);
    EXPECT_FALSE(menu->FreeTry_FightButton->gameObject()->activeSelf());
}

TEST(ChooseFighterTest, TheUnlockShortcutOpensThePopupOrPointsToTheShop) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ChooseFighterMenu* menu = OpenSelection(GameMode::VERSUS);
    ASSERT_NE(menu, nullptr);
    // An advert fighter can be unlocked on the spot, so the shortcut opens the buy popup with its
    // video count.
    menu->OnAvatarClicked(kAds2);
    ASSERT_TRUE(driver.Tap("ChooseFighter/ShowUnlockButton"));
    auto* popup = Open<BuyFighterPopup>(GlobalInfo::UIPopupBuyFighter);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AdsPriceText->text, "0/2 Ads");
    ASSERT_TRUE(driver.Tap("Popup/BuyFighterPopup/ButtonNo"));

    // A WIN fighter has nothing to buy, so the same button opens a message instead. Yes closes the
    // selection and opens the shop, which must remember the selection as its way back.
    menu->OnAvatarClicked(kWin);
    EXPECT_EQ(menu->PriceText[static_cast<std::size_t>(CurrencyType::WIN)]->text, "0/5 Wins");
    ASSERT_TRUE(driver.Tap("ChooseFighter/ShowUnlockButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupMessage));
    ASSERT_TRUE(driver.Tap("Popup/MessagePopup/ButtonYes"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuShop));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuChooseFighter));
    EXPECT_EQ(Open<ShopMenu>(GlobalInfo::UIMenuShop)->mBackMenuName, GlobalInfo::UIMenuChooseFighter);
}

TEST(ChooseFighterTest, ABoosterVideoArmsTheBoosterOnTheSelectionScreen) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ChooseFighterMenu* menu = OpenSelection(GameMode::VERSUS);
    ASSERT_NE(menu, nullptr);
    VideoReady();
    // Index 0 is the button that offers the video and index 1 the one that uses the booster. Once
    // the video is rewarded the second takes the place of the first, already "Enabled" and not
    // tappable, as the booster is armed without another tap.
    const auto& video = menu->BoosterUseButton[0];
    const auto& use = menu->BoosterUseButton[1];
    EXPECT_EQ(menu->BoosterButtonText[0]->text, "Watch Ads For Free Booster");
    ASSERT_TRUE(driver.Tap("ChooseFighter/BoosterAdsButton0"));
    PlayVideo(driver, true);
    EXPECT_FALSE(video->gameObject()->activeSelf());
    EXPECT_TRUE(use->gameObject()->activeSelf());
    EXPECT_EQ(menu->BoosterButtonText[1]->text, "Enabled");
    EXPECT_FALSE(use->interactable_);
    EXPECT_TRUE(GameData::I().IsBoosterEnabled(BoosterType::POWER));
}

TEST(FighterShopTest, ACasinoCardSaysItsPriceTypeIsUnhandledOnce) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    int lines = 0;
    // Added before the shop opens, so the lines written while its cards are first filled are
    // counted too. The comparison yields 0 or 1, so only this exact text adds to the sum.
    auto listener = engine::Log::AddListener([&lines](engine::LogLevel, std::string_view text) { lines += text == "Unhandle price type"; });
    ShopMenu* shop = OpenShop(driver);
    ASSERT_NE(shop, nullptr);
    // Fills the same cards again, directly and through a tab change. The count must stay at 2, so
    // a repeated refresh does not write the line again.
    shop->UpdateTabHeroes();
    shop->OnTabChange(ShopMenu::eShopMenuType::Heroes);
    EXPECT_EQ(lines, 2) << "one line for each of the two casino cards";
}

}  // namespace
