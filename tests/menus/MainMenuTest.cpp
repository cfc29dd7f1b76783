/*
 * Checks the main menu in two ways. The choice of promotion is tested as a plain function of facts
 * and allowed kinds, without a running game. The rest starts the game through MenuDriver, taps
 * buttons or presses back, and reads the menu's widgets, the open screens and the saved profile.
 * The fighter table, the promo status array and the event manager are shared by the whole process,
 * so tests that replace the table or switch the event on put them back afterwards.
 */
#include "support/MenuDriver.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/CurrencyType.h"
#include "game/FighterTableView.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/LimitedEventManager.h"
#include "menus/MainMenu.h"
#include "menus/MessagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Kind = MainMenu::PromoBonusType;
using Facts = MainMenu::PromoFacts;
using testsupport::MenuDriver;

// One entry per status slot, and the list has to grow with kPromoStatusCount: entries left out of
// the braces would silently become false, which means not allowed.
constexpr std::array<bool, MainMenu::kPromoStatusCount> kAllAllowed{true, true, true, true, true, true, true};

// Works on a copy, so the shared constant stays all true. The kind's enum value is its index in
// the array.
std::array<bool, MainMenu::kPromoStatusCount> Without(Kind kind) {
    auto status = kAllAllowed;
    status[static_cast<std::size_t>(kind)] = false;
    return status;
}

TEST(MainMenuPromoTest, TheFirstKindThatAppliesWinsInPriorityOrder) {
    // The facts stand in priority order, and each row turns off one more of the leading ones. A
    // kind needs both its fact and its status: in the fifth row the video fact is true but its
    // status is off, so the choice falls to the next kind, AdsCharacter. NUM is the answer when no
    // kind applies.
    struct Case {
        const char* what;
        Facts facts;
        std::array<bool, MainMenu::kPromoStatusCount> status;
        Kind expected;
    };
    const Case cases[] = {
        {"gift due beats free gold", {true, true, true, true, true, true}, kAllAllowed, Kind::DailyReward},
        {"after the gift is claimed, free gold", {false, true, true, true, true, true}, kAllAllowed, Kind::FreeCoin},
        {"gold timer running, diamond ready", {false, false, true, true, true, true}, kAllAllowed, Kind::FreeDiamond},
        {"both timers running, video ready", {false, false, false, true, true, true}, kAllAllowed, Kind::AdsDiamond},
        {"video watched this run is not offered again", {false, false, false, true, true, true}, Without(Kind::AdsDiamond), Kind::AdsCharacter},
        {"no video loaded", {false, false, false, false, true, true}, kAllAllowed, Kind::AdsCharacter},
        {"no candidate fighter", {false, false, false, false, false, true}, kAllAllowed, Kind::AdsGift},
        {"advert fighter disabled for the run", {false, false, false, false, true, true}, Without(Kind::AdsCharacter), Kind::AdsGift},
        {"all advert gifts claimed: nothing", {false, false, false, false, false, false}, kAllAllowed, Kind::NUM},
    };
    for (const Case& c : cases) EXPECT_EQ(MainMenu::ChoosePromo(c.facts, c.status), c.expected) << c.what;
}

TEST(MainMenuPromoTest, AdvertKindsUseTheAdvertLabelWithTheirLineBreaks) {
    EXPECT_STREQ(MainMenu::PromoText(Kind::AdsDiamond), "Free\nDiamond");
    EXPECT_STREQ(MainMenu::PromoText(Kind::AdsGift), "Super\nGift");
    EXPECT_TRUE(MainMenu::IsAdsPromo(Kind::AdsCharacter));
    EXPECT_FALSE(MainMenu::IsAdsPromo(Kind::FreeDiamond));
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Start()); }
    // Looks the menu up at each call and gives null if it is not shown, so tests assert on the
    // result before using it.
    MainMenu* Menu() { return dynamic_cast<MainMenu*>(Corvane::UI::CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuMain)); }

    MenuDriver driver;
};

TEST_F(MainMenuTest, AReturningPlayerWithTheGoldTimerRunOutIsOfferedFreeCoin) {
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mCurrentBonusPromoType, Kind::FreeCoin);
    EXPECT_EQ(menu->PromoBonusText->text, "Free Coin");
    EXPECT_TRUE(menu->PromoBonusText->gameObject()->activeSelf());
    EXPECT_FALSE(menu->AdsPromoBonusText->gameObject()->activeSelf());
    // Exactly one picture may be on, the one at the kind's enum value. The order of PromoTypeImage
    // therefore has to follow the enum.
    for (std::size_t i = 0; i < menu->PromoTypeImage.size(); ++i)
        EXPECT_EQ(menu->PromoTypeImage[i]->activeSelf(), i == static_cast<std::size_t>(Kind::FreeCoin)) << i;
}

TEST_F(MainMenuTest, OnlyAnUnownedCheapAdvertFighterIsPromotedAndNoneDisablesTheKindForTheRun) {
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // A copy of the real entries in a list of its own, kept so that the table can be put back at
    // the end.
    auto saved = std::make_shared<FighterTableList>(FighterTableView::Current()->Entries());
    constexpr int kAds = static_cast<int>(CurrencyType::ADS);
    // Only 9 passes: 7 has 0 where the other two carry the ADS currency, and 8 has a 3 where 9 has
    // a 2. With 8 alone in the table below, the answer is -1.
    FighterTableView::SetCurrent(std::make_shared<FighterTableList>(
        std::vector<FighterTableView::Entry>{{7, 1, 0}, {8, 3, kAds}, {9, 2, kAds}}));
    EXPECT_EQ(menu->HasPromoFreeChar(), 9);
    EXPECT_TRUE(MainMenu::sCurrentBonusStatus[static_cast<std::size_t>(Kind::AdsCharacter)]);

    FighterTableView::SetCurrent(std::make_shared<FighterTableList>(std::vector<FighterTableView::Entry>{{8, 3, kAds}}));
    EXPECT_EQ(menu->HasPromoFreeChar(), -1);
    // The failed search itself switched the kind off, so HasPromoFreeChar is more than a query.
    // The flag is static and stays off for later menus in the same run.
    EXPECT_FALSE(MainMenu::sCurrentBonusStatus[static_cast<std::size_t>(Kind::AdsCharacter)]);
    // Without this, code that runs later in the process would see a table with a single fighter.
    FighterTableView::SetCurrent(saved);
}

TEST_F(MainMenuTest, TheBackKeyAsksToQuitNoOnlyClosesTheQuestion) {
    driver.Back();
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupMessage));
    auto* popup = dynamic_cast<MessagePopup*>(Corvane::UI::CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupMessage));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupTitleText->text, "Quit Game");
    EXPECT_EQ(popup->ContentText->text, "Do you want to exit game?");
    driver.Screenshot("kiclash-quit-prompt.png");
    ASSERT_TRUE(driver.Tap("Popup/MessagePopup/ButtonNo"));
    EXPECT_FALSE(Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIPopupMessage));
    EXPECT_TRUE(Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIMenuMain));
    // Closing the question must not count as an answer to quit. The main menu has to be open still
    // and the application running.
    EXPECT_FALSE(driver.App().QuitRequested());
}

TEST_F(MainMenuTest, QuitGameYesSavesTheProfileBeforeTheGameStops) {
    // The amount exists only in memory at this point. Finding it after the restart shows that Yes
    // wrote the profile before the application was asked to stop.
    GameData::I().AddSoftCurrency(77);  // not saved yet: the autosave has not come round
    driver.Back();
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupMessage));
    ASSERT_TRUE(driver.Tap("Popup/MessagePopup/ButtonYes"));
    EXPECT_TRUE(driver.App().QuitRequested());
    ASSERT_TRUE(driver.Restart());
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 77);
}

TEST_F(MainMenuTest, EachButtonSoundsOneClick) {
    // The counter runs on through the whole process, so the test compares with a count taken just
    // before the tap.
    int clicks = AudioManager::I()->PlayCount(MenuSoundIndex::CLICK);
    ASSERT_TRUE(driver.Tap("MainMenu/CasinoButton"));
    EXPECT_EQ(AudioManager::I()->PlayCount(MenuSoundIndex::CLICK), clicks + 1);
    driver.Back();
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));
    // Read again because going back may have made sounds of its own, which must not be charged to
    // the next button.
    clicks = AudioManager::I()->PlayCount(MenuSoundIndex::CLICK);
    ASSERT_TRUE(driver.Tap("MainMenu/SettingButton"));
    EXPECT_EQ(AudioManager::I()->PlayCount(MenuSoundIndex::CLICK), clicks + 1);
}

// The winter event runs only between its dates; turned on, the menu opens in its look.
class MainMenuEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Start, since the menu takes on its look as it opens.
        LimitedEventManager::I().SetActiveForTests(true);
        ASSERT_TRUE(driver.Start());
    }
    // The manager outlives the fixture, and leaving the event on would give later tests the winter
    // menu.
    void TearDown() override { LimitedEventManager::I().SetActiveForTests(false); }

    MenuDriver driver;
};

TEST_F(MainMenuEventTest, ARunningEventShowsTheWinterLookAndItsButtons) {
    auto* menu = dynamic_cast<MainMenu*>(Corvane::UI::CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuMain));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->BGImage->sprite.texture, menu->EventBG);
    EXPECT_EQ(menu->MainButtons->sprite.texture, menu->EventMainButtons);
    EXPECT_EQ(menu->IconADS->sprite.texture, menu->EventAdS);
    EXPECT_EQ(menu->IconGift->sprite.texture, menu->EventIconGift);
    EXPECT_EQ(engine::ui::RectTransform::Ensure(menu->IconGift->gameObject())->sizeDelta_.x, 150);
    // Raw pointers are collected only for the loop. The menu keeps ownership, and the name in the
    // message tells which object was hidden.
    for (auto* shown : {menu->BGSnowEvent.get(), menu->TaskEvent.get(), menu->IconBG.get()}) EXPECT_TRUE(shown->activeSelf()) << shown->name();
    EXPECT_FALSE(menu->DailyTaskEvent->activeSelf()) << "no event gift is due";
    // Guards the background check above: if both names were the same texture, that check would
    // pass without any change of look.
    EXPECT_NE(menu->EventBG, menu->OriginBG);
    driver.Screenshot("kiclash-main-menu-event.png");
}

}  // namespace
