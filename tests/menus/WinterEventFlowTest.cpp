// The winter event through the real game: the remote switch and network time turn it on, the player taps
// through the winter main menu, the event wheel and the milestone gifts, and a restart keeps what was won.

#include "menus/RewardFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TimeServer.h"
#include "framework/Utility.h"
#include "framework/ui/UISnowEffect.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/CasinoMenu.h"
#include "menus/EventsMenu.h"
#include "menus/LimitedEventManager.h"
#include "menus/MainMenu.h"
#include "services/GameRemoteConfig.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Corvane::DateTime;
using testsupport::RewardFlowFixture;
using testsupport::ScriptedServices;

// Noon UTC on 20 December 2030, nine days and a half before the end date the test sets; the device clock agrees.
constexpr std::int64_t kDecember20 = 1923998400;
// The date carries no time of day and counts as midnight at its start: from noon on 20 December
// that leaves 9 days and 12 hours, the "9d 12h 0m" expected further down.
constexpr const char* kEndDate = R"({"EndDate": "Dec 30 2030"})";
constexpr std::size_t kTokenSlot = 3;  // 30 tokens on the event wheel

// Gives the test a started game at a fixed time, with its own settings folder and a wheel that has
// one outcome. The clock, the wheel table and the resource roots are shared by the whole process,
// so TearDown has to put them back.
class WinterEventFlowTest : public RewardFlowFixture {
protected:
    void SetUp() override {
        // The end date setting read from a folder searched before the shipped assets.
        std::filesystem::create_directories(settings_ / "Config");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the game starts and reads it.
        std::ofstream(settings_ / "Config" / "LimitedEvent.json") << kEndDate;
        std::vector<std::filesystem::path> roots{settings_};
        for (const auto& root : shippedRoots_) roots.push_back(root);
        engine::Resources::SetRoots(roots);
        // The lambda returns the same instant at each call, so countdowns do not run down while
        // the test ticks and can be compared as exact texts.
        Corvane::Utility::SetClockForTests([] { return DateTime::FromUnixSeconds(kDecember20); });
        CasinoMenu::ResetTablesForTests();
        auto& wheel = CasinoEventMenu::sCurrentCasinoEvent;
        // Slot 3 gets the whole of TotalChance and the others 0, which leaves the random draw one
        // result. The reference writes into the shared table itself, so this has to come after the
        // reset above.
        for (std::size_t k = 0; k < wheel.size(); ++k) wheel[k].chance = k == kTokenSlot ? CasinoMenu::TotalChance : 0;
        driver.UseNetworkTime(kDecember20);
        // A fatal failure here skips the test body, yet TearDown still runs and puts the shared
        // state back.
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(Corvane::TimeServer::I()->IsServerTime());
        VideoReady(false);
    }
    void TearDown() override {
        CasinoMenu::ResetTablesForTests();
        Corvane::Utility::SetClockForTests({});
        engine::Resources::SetRoots(shippedRoots_);
        std::filesystem::remove_all(settings_);
    }

    // The configuration service answers with "noel_event" on, once the backend is ready.
    void SwitchOn() {
        // The fetch begins only once the backend's answer has been handled, which takes the two
        // ticks that follow. A failed assertion ends this helper and not the test, so the test
        // checks IsActivateNow() itself afterwards.
        ScriptedServices::Backend()->Answer(Corvane::Sdk::DependencyStatus::Available);
        driver.Tick(2);
        ASSERT_FALSE(ScriptedServices::RemoteConfig()->pending_.empty()) << "the start fetches the configuration";
        ScriptedServices::RemoteConfig()->Complete({Corvane::Sdk::FetchStatus::Success},
                                                   {{GameRemoteConfig::NOEL_EVENT, Corvane::Sdk::RemoteValue{true}}});
        driver.Tick(3);
    }
    static MainMenu* Menu() { return Open<MainMenu>(GlobalInfo::UIMenuMain); }
    // Tells winter by what is drawn: the background sprite must use the very texture the menu
    // holds as EventBG. The menu must not be null.
    static bool Winter(const MainMenu* menu) { return menu->BGImage->sprite.texture == menu->EventBG; }
    void ClosePrize() {
        ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward, 1200));
        ASSERT_TRUE(driver.Tap("Popup/RewardPopup/CloseButton"));
        driver.Tick(2);
    }

    // Taken while the fixture is constructed, before SetUp puts its own folder in front, so
    // TearDown can restore exactly these roots.
    std::vector<std::filesystem::path> shippedRoots_ = engine::Resources::Roots();
    // The process number in the name keeps test processes that run side by side out of each
    // other's folder.
    std::filesystem::path settings_ = std::filesystem::path(::testing::TempDir()) / ("kiclash-winter-event-" + std::to_string(::getpid()));
};

TEST_F(WinterEventFlowTest, TheEventWheelAndAMilestoneFromTheWinterMainMenuAndARestartKeepsThem) {
    ASSERT_FALSE(LimitedEventManager::I().IsStarted());
    ASSERT_FALSE(Winter(Menu()));
    SwitchOn();
    ASSERT_TRUE(LimitedEventManager::I().IsActivateNow());
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Winter(menu));
    EXPECT_TRUE(menu->TaskEvent->activeSelf());
    ASSERT_NE(Corvane::UI::UISnowEffect::I(), nullptr);
    EXPECT_TRUE(Corvane::UI::UISnowEffect::I()->gameObject()->activeInHierarchy()) << "snow falls over the menu";
    EXPECT_TRUE(driver.Screenshot("kiclash-event-main-menu.png"));

    // The wheel: a free spin lands on the token slot.
    ASSERT_TRUE(driver.Tap("MainMenu/CasinoButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuCasinoEvent));
    driver.Tick(2);
    // Read before the spin and compared after the gift is claimed: the difference of 10 must come
    // from the gift alone, so a spin that paid gold would show up too.
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("CasinoEventMenu/FreeButton"));
    ClosePrize();
    EXPECT_EQ(LimitedEventManager::I().GetEventCurrency(), 30);
    auto* wheel = Open<CasinoEventMenu>(GlobalInfo::UIMenuCasinoEvent);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->FreeButton->gameObject()->activeSelf());
    EXPECT_EQ(wheel->FreeCountdown->text, "Free on 04:00:00");
    ASSERT_TRUE(driver.Tap("CasinoEventMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));

    // The milestones: 30 tokens reach the first gift only.
    ASSERT_TRUE(driver.Tap("MainMenu/TaskEventButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuEventMode));
    driver.Tick(2);
    auto* gifts = Open<EventsMenu>(GlobalInfo::UIMenuEventMode);
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->TimeLessText->text, "9d 12h 0m");
    EXPECT_FALSE(gifts->GiftItems[1]->GiftButton->interactable_);
    ASSERT_TRUE(driver.Tap("EventsMenu/Gift0"));
    ClosePrize();
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 10);
    EXPECT_EQ(gifts->GiftItems[0]->Text->text, "Claimed");
    ASSERT_TRUE(driver.Tap("EventsMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));

    // Closed and started again: no remote switch this time, the record runs the event.
    ASSERT_TRUE(driver.Restart());
    // Pointers from before the restart belong to the earlier run, so the menu, the wheel and the
    // gifts are each looked up again.
    menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Winter(menu));
    engine::GameObject* tokens = driver.Find("MainMenu/EventCurrencyText");
    ASSERT_NE(tokens, nullptr);
    // Claiming the gift took no tokens: the count is 30, as it was right after the spin.
    EXPECT_EQ(tokens->GetComponent<engine::ui::Text>()->text, "30");
    ASSERT_TRUE(driver.Tap("MainMenu/CasinoButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuCasinoEvent));
    driver.Tick(2);
    wheel = Open<CasinoEventMenu>(GlobalInfo::UIMenuCasinoEvent);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->FreeButton->gameObject()->activeSelf()) << "the free spin is still 4 hours away";
    EXPECT_EQ(wheel->FreeCountdown->text, "Free on 04:00:00");
    ASSERT_TRUE(driver.Tap("CasinoEventMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));
    ASSERT_TRUE(driver.Tap("MainMenu/TaskEventButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuEventMode));
    driver.Tick(2);
    gifts = Open<EventsMenu>(GlobalInfo::UIMenuEventMode);
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->GiftItems[0]->Text->text, "Claimed");
    EXPECT_TRUE(gifts->GiftItems[0]->IconTick->activeSelf());
    EXPECT_FALSE(gifts->GiftItems[0]->GiftButton->interactable_) << "no second claim";
}

}  // namespace
