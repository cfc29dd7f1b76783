// The winter event: when it runs, its saved record and what bad records become, the milestone gifts on the
// token count and the start on network time.

#include "menus/RewardFlowFixture.h"

#include "engine/core/Log.h"
#include "framework/TimeServer.h"
#include "framework/Utility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/EventsMenu.h"
#include "menus/LimitedEventManager.h"

#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Corvane::DateTime;
using nlohmann::json;
using testsupport::RewardFlowFixture;

// The reference moment for the whole file: the clock starts here and event end times are given as
// offsets from it. The dereference relies on the parts forming a valid date.
const DateTime kNoon = *DateTime::FromParts(2026, 12, 20, 12);

// Tests the manager on its own, without starting the game: records go in as text through SetData,
// and time is whatever the fixture's clock says.
class LimitedEventRecordTest : public ::testing::Test {
protected:
    // The lambda reads the member at each call, so a test moves time just by assigning to now. It
    // holds a pointer to this fixture, which is why TearDown has to remove it before the fixture
    // is destroyed.
    void SetUp() override { Corvane::Utility::SetClockForTests([this] { return now; }); }
    void TearDown() override {
        Corvane::Utility::SetClockForTests({});
        // The manager is a singleton, so an empty record is loaded to keep this test's tokens and
        // flags out of the next one.
        manager().SetData("");
    }
    static LimitedEventManager& manager() { return LimitedEventManager::I(); }
    // Builds a complete, valid record and lets the caller replace single top-level fields, so each
    // case names only what it changes. An array such as TotalReward is replaced whole, not merged
    // element by element.
    static std::string Record(json fields) {
        json record = json::parse(R"({"SAVE_VERSION":1,"EventStarted":true,"EventEndeded":false,"EventCurrency":0,
            "EventEndTime":"","DailyRewardDayChecked":-1,"DailyRewardClaimedTime":0,"CurrentDay":-1,
            "TotalReward":[false,false,false,false,false,false,false,false,false,false,false,false]})");
        record.update(fields);
        return record.dump();
    }
    // The warnings a load writes.
    std::vector<std::string> Load(const std::string& text) {
        std::vector<std::string> lines;
        // Registered before SetData so that warnings raised during the load are caught. It writes
        // into lines by reference and is declared after it, so it is destroyed first.
        auto listener = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
        manager().SetData(text);
        return lines;
    }
    DateTime now = kNoon;
};

TEST_F(LimitedEventRecordTest, TheEventRunsOnlyWhenStartedNotEndedAndBeforeItsEnd) {
    struct Case {
        bool started, ended;
        double endInSeconds;
        bool active;
    };
    // Each row breaks one condition. The row with offset 0 fixes the boundary: at the exact end
    // moment the event is already off.
    const Case cases[] = {{true, false, 3600, true}, {false, false, 3600, false}, {true, true, 3600, false},
                          {true, false, 0, false},   {true, false, -1, false}};
    for (const Case& c : cases) {
        Load(Record({{"EventStarted", c.started}, {"EventEndeded", c.ended}, {"EventEndTime", kNoon.AddSeconds(c.endInSeconds).ToInvariantString()}}));
        EXPECT_EQ(manager().IsActivateNow(), c.active) << c.started << c.ended << c.endInSeconds;
    }
}

TEST_F(LimitedEventRecordTest, TheRecordIsWrittenInFieldOrderAndReadsBack) {
    std::string end = kNoon.AddDays(3).ToInvariantString();
    EXPECT_TRUE(Load(Record({{"EventCurrency", 42}, {"EventEndTime", end}, {"TotalReward", {true, false, false, false, false, false, false, false, false, false, false, true}}})).empty());
    // An ordered_json keeps the order of insertion, while the plain json type sorts its keys, so
    // only this type lets the comparison below see the order in which fields were written.
    nlohmann::ordered_json saved = manager().GetData();
    std::vector<std::string> keys;
    for (const auto& item : saved.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"SAVE_VERSION", "EventStarted", "EventEndeded", "EventCurrency", "EventEndTime",
                                              "DailyRewardDayChecked", "DailyRewardClaimedTime", "CurrentDay", "TotalReward"}));
    EXPECT_EQ(saved["EventEndTime"], end);
    EXPECT_EQ(saved["EventCurrency"], 42);
    EXPECT_TRUE(manager().GetTotalReward()[11]);
    EXPECT_EQ(manager().TimeLeftText(), "3d 0h 0m");
    // One day past the end, so the plain difference would be minus one day. The text stays at zero
    // instead.
    now = kNoon.AddDays(4);
    EXPECT_EQ(manager().TimeLeftText(), "0d 0h 0m");  // never below zero
}

TEST_F(LimitedEventRecordTest, BadRecordsStartFreshOrAreRepairedWithOneLogLineAndTheEventStaysOff) {
    // The lines member is the number of log lines at warning level or above that the load may
    // write. An empty text is a normal first start and gives none, while text that cannot be used
    // gives exactly one.
    struct Case {
        std::string text;
        std::size_t lines;
        bool active;
        int tokens;
    };
    std::string future = kNoon.AddDays(1).ToInvariantString();
    const Case cases[] = {
        {"", 0, false, 0},
        {"{}", 1, false, 0},  // what the earlier placeholder saved
        {"not json", 1, false, 0},
        {Record({{"EventEndTime", "the day after tomorrow"}, {"EventCurrency", 7}}), 1, false, 7},
        {Record({{"EventEndTime", future}, {"TotalReward", {true, true, true}}}), 1, true, 0},
        {Record({{"EventEndTime", "12/21/2026 12:00:00 PM"}}), 0, true, 0},  // the older form still reads
    };
    // Damage is contained to the field it hits: the record with an unreadable end date still keeps
    // its 7 tokens, and the one with a short reward list still runs.
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.text).size(), c.lines) << c.text;
        EXPECT_EQ(manager().IsActivateNow(), c.active) << c.text;
        EXPECT_EQ(manager().GetEventCurrency(), c.tokens) << c.text;
        auto end = DateTime::ParseInvariant(manager().GetData()["EventEndTime"].get<std::string>());
        ASSERT_TRUE(end.has_value()) << c.text;
        // A record without a usable end date gets one a year before now, here noon on 20 December
        // 2025. The date then always parses, and the event reads as over.
        if (!c.active) {
            EXPECT_EQ(*end, kNoon.AddYears(-1)) << c.text;
        }
    }
    Load(Record({{"EventEndTime", future}, {"TotalReward", {true, true, true}}}));
    // The three stored flags are padded with false to twelve, so index 2 keeps its true and index
    // 3 is the first one filled in.
    EXPECT_EQ(manager().GetTotalReward().size(), 12u);
    EXPECT_TRUE(manager().GetTotalReward()[2]);
    EXPECT_FALSE(manager().GetTotalReward()[3]);
}

TEST_F(LimitedEventRecordTest, TheEndDateSettingReadsAsMidnightUtc) {
    EXPECT_EQ(LimitedEventManager::ParseEndDate("Dec 29 2019"), DateTime::FromParts(2019, 12, 29));
    EXPECT_EQ(LimitedEventManager::ParseEndDate("Jan 2 2031"), DateTime::FromParts(2031, 1, 2));
    // A date in any other layout gives an empty optional rather than a guessed date. The two rows
    // above cover a two-digit and a one-digit day.
    EXPECT_FALSE(LimitedEventManager::ParseEndDate("29.12.2019").has_value());
}

TEST_F(LimitedEventRecordTest, TheBarAndTheClaimableMilestonesFollowTheTokens) {
    struct Case {
        int tokens;
        float fill;
        int claimable;  // milestones 0 .. claimable - 1
    };
    // Between two milestones the bar moves in a straight line. At 499 tokens, 99 of the 100 tokens
    // from 400 to 500 are there, so the fill is 0.5629371 + 0.0874126 x 0.99 = about 0.6494756.
    // Milestones 0 to 6 can be claimed, and the eighth is still one token away.
    const Case cases[] = {{0, 0.0f, 0}, {25, 0.03846154f, 1}, {499, 0.5629371f + (0.6503497f - 0.5629371f) * 99 / 100, 7}, {1500, 1.0f, 12}};
    for (const Case& c : cases) {
        Load(Record({{"EventCurrency", c.tokens}}));
        EXPECT_NEAR(LimitedEventManager::BarFill(c.tokens), c.fill, 1e-6f) << c.tokens;
        for (int i = 0; i < 12; ++i) EXPECT_EQ(manager().CanClaimMilestone(i), i < c.claimable) << c.tokens << " " << i;
    }
    // The last row left 1500 tokens, enough for every milestone, so only the index can be the
    // reason for these refusals.
    EXPECT_FALSE(manager().CanClaimMilestone(-1));
    EXPECT_FALSE(manager().CanClaimMilestone(12));
}

// Adds nothing to its base. It gives these tests a suite of their own, run against the started
// game with the driver and popup helpers the base supplies.
class LimitedEventFlowTest : public RewardFlowFixture {};

TEST_F(LimitedEventFlowTest, AMilestoneIsPaidOnceAsStoredAndItsFlagOutlivesARestart) {
    ASSERT_TRUE(driver.Start());
    LimitedEventManager& event = LimitedEventManager::I();
    // 120 tokens lie between two milestones: number 3 is reached and number 4 is not.
    event.AddEventCurrency(120);
    int diamonds = GameData::I().GetHardCurrency();
    EXPECT_FALSE(event.ClaimMilestone(4, "EventsMenu"));  // 200 tokens needed
    EXPECT_TRUE(event.ClaimMilestone(3, "EventsMenu"));
    driver.Tick(2);
    EXPECT_FALSE(event.ClaimMilestone(3, "EventsMenu"));
    // Measured over both claims of milestone 3, so a second payment would show here as 100.
    EXPECT_EQ(GameData::I().GetHardCurrency() - diamonds, 50);
    ASSERT_TRUE(driver.Restart());
    // Asks the singleton again instead of using the reference from before the restart, so the
    // values are those the new run loaded from the save.
    EXPECT_TRUE(LimitedEventManager::I().GetTotalReward()[3]);
    EXPECT_EQ(LimitedEventManager::I().GetEventCurrency(), 120);
}

TEST_F(LimitedEventFlowTest, TheEventStartsOnceNetworkTimeIsKnownAndNotAgain) {
    ASSERT_TRUE(driver.Start());
    LimitedEventManager& event = LimitedEventManager::I();
    // Runs only while the time does not yet come from the network. If it already does, the event
    // could start at once and the check inside would not hold.
    if (!Corvane::TimeServer::I()->IsServerTime()) {
        event.StartEvent();
        driver.Tick(10);
        EXPECT_FALSE(event.IsStarted());  // waits for network time
    }
    // Set before the restart so that the new run picks the time up while starting. The assertion
    // on IsServerTime confirms that before the event is started.
    driver.UseNetworkTime(static_cast<std::int64_t>(kNoon.UnixSeconds()));
    ASSERT_TRUE(driver.Restart());
    ASSERT_TRUE(Corvane::TimeServer::I()->IsServerTime());
    LimitedEventManager& restarted = LimitedEventManager::I();
    restarted.StartEvent();
    restarted.StartEvent();
    driver.Tick(2);
    ASSERT_TRUE(restarted.IsStarted());
    // The end comes from the shipped setting and lies years before kNoon, so the event counts as
    // started and is inactive from its first moment.
    EXPECT_EQ(restarted.EndTime(), *DateTime::FromParts(2019, 12, 29));
    EXPECT_FALSE(restarted.IsActivateNow());  // the shipped end date is long past
    // The ended flag is not set by StartEvent itself. It follows once the game has run on for a
    // while.
    driver.TickSeconds(2);
    EXPECT_TRUE(restarted.Data().EventEndeded);
    // One calendar gift per network day: a second claim the same day does nothing.
    ASSERT_TRUE(restarted.HasDailyReward());
    int tokens = restarted.GetEventCurrency();
    restarted.ClaimDailyReward(1);
    driver.Tick(2);
    EXPECT_EQ(restarted.GetDailyRewardClaimedTime(), 1);
    EXPECT_FALSE(restarted.HasDailyReward());
    restarted.ClaimDailyReward(1);
    EXPECT_EQ(restarted.GetDailyRewardClaimedTime(), 1);
    // Only asks that no tokens are lost, so it holds whether or not the day's gift consists of
    // tokens.
    EXPECT_GE(restarted.GetEventCurrency(), tokens);

    // With network time known it decides, whatever the device clock says.
    for (auto [deviceDays, endDays, active] : {std::tuple{30, 1, true}, std::tuple{-30, -1, false}}) {
        // The two clocks are made to disagree. In the first pass the device is 30 days ahead and
        // would call an event ending in 1 day over, yet it is active. In the second it is 30 days
        // behind and would see 29 days left, yet the event is over. The binding is copied by an
        // init capture because C++17 lambdas cannot capture structured bindings directly.
        Corvane::Utility::SetClockForTests([deviceDays = deviceDays] { return kNoon.AddDays(deviceDays); });
        restarted.SetData(json{{"EventStarted", true}, {"EventEndTime", kNoon.AddDays(endDays).ToInvariantString()},
                               {"TotalReward", std::vector<bool>(12, false)}}.dump());
        EXPECT_EQ(restarted.IsActivateNow(), active) << deviceDays;
    }
    // The replaced clock would otherwise stay in force after this test.
    Corvane::Utility::SetClockForTests({});
}

}  // namespace

namespace {

TEST_F(LimitedEventFlowTest, OnTheMilestoneScreenAReachedGiftIsClaimedOnceAndStaysTicked) {
    ASSERT_TRUE(driver.Start());
    // Tokens are added before the screen is pushed, so the gift buttons are already in the right
    // state when it is first read.
    LimitedEventManager::I().AddEventCurrency(120);
    int diamonds = GameData::I().GetHardCurrency();
    ASSERT_NE(Push<EventsMenu>(GlobalInfo::UIMenuEventMode), nullptr);
    driver.Tick(2);
    auto* menu = Open<EventsMenu>(GlobalInfo::UIMenuEventMode);
    ASSERT_EQ(menu->GiftItems.size(), 12u);
    // With 120 tokens gifts 0 to 3 can be pressed and gifts 4 to 11 cannot.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(menu->GiftItems[i]->GiftButton->interactable_, i <= 3) << i;
    EXPECT_EQ(menu->AmoundText[11]->text, "x1500");
    EXPECT_TRUE(driver.Screenshot("kiclash-event-milestones.png"));
    ASSERT_TRUE(driver.Tap("EventsMenu/Gift3"));
    driver.Tick(2);
    // The reward popup is closed if it is there, so that it does not lie over the milestone screen
    // for the steps that follow.
    if (auto* popup = Open<Corvane::UI::BaseUIMenu>(GlobalInfo::UIPopupReward)) popup->Pop();
    driver.Tick(2);
    EXPECT_EQ(GameData::I().GetHardCurrency() - diamonds, 50);
    EXPECT_EQ(menu->GiftItems[3]->Text->text, "Claimed");
    EXPECT_TRUE(menu->GiftItems[3]->IconTick->activeSelf());
    EXPECT_FALSE(menu->GiftItems[3]->GiftButton->interactable_);
    driver.Back();  // the back key does nothing here
    driver.Tick(2);
    EXPECT_TRUE(Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIMenuEventMode));
    ASSERT_TRUE(driver.Tap("EventsMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));
    // The pointer is taken anew because the screen was left and pushed again. The tick and the
    // text must now come from the saved flags, not from what the earlier press did to the widgets.
    menu = Push<EventsMenu>(GlobalInfo::UIMenuEventMode);
    driver.Tick(2);
    EXPECT_EQ(menu->GiftItems[3]->Text->text, "Claimed");
    EXPECT_TRUE(menu->GiftItems[3]->IconTick->activeSelf());
}

}  // namespace
