// Daily missions and the login calendar in the real game's menus.

#include "menus/RewardFlowFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/TimeServer.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/DailyGiftPopup.h"
#include "menus/DailyTaskManager.h"
#include "menus/DailyTaskPopup.h"
#include "menus/LimitedEventManager.h"
#include "menus/RewardPopup.h"

#include <climits>
#include <memory>
#include <string>

namespace {

using testsupport::RewardFlowFixture;

constexpr std::int64_t kJune10Noon = 1781092800;
// Thirty seconds before the day count changes: 1781136000 is midnight UTC, a whole multiple of
// 86400, and this is 30 less.
constexpr std::int64_t kJune10LastMinute = 1781135970;  // 23:59:30 UTC

DailyTaskManager& Tasks() { return *DailyTaskManager::I(); }

// The real mission table with its targets met, or another table for one test; the real one comes back after.
class MissionTable {
public:
    // The current table is kept in saved_ before anything is replaced. With no rows the function
    // leaves table and progress as they are; with rows it installs the new table first and resets
    // afterwards, so the reset works on the new rows.
    explicit MissionTable(std::vector<ConfigDailyMissionRecord> rows = {}) : saved_(ConfigDataManager::configDailyMission) {
        if (rows.empty()) return;
        auto table = std::make_shared<ConfigDailyMission>();
        table->records = std::move(rows);
        ConfigDataManager::configDailyMission = table;
        Tasks().ResetDailyMission();
    }
    // Runs on every way out of the scope, also when a failed ASSERT returns early, so a test's
    // rows do not reach the next one. The reset comes after the table is back, for the same reason
    // as in the constructor.
    ~MissionTable() {
        ConfigDataManager::configDailyMission = saved_;
        Tasks().ResetDailyMission();
    }
    // Adds the whole target on top of the progress already there. The target is read from the
    // table installed at that moment, so build the MissionTable first; the id must exist in it,
    // because the record is dereferenced unchecked.
    static void Complete(int id) { Tasks().UpdateMissionProgress(id, DailyTaskManager::Mission(id)->target); }

private:
    // Shared ownership keeps the replaced table alive while the static pointer refers to the
    // test's rows.
    std::shared_ptr<ConfigDailyMission> saved_;
};

class DailyTaskTest : public RewardFlowFixture {
protected:
    // Virtual so that a derived fixture can start the game at another hour. SetUp makes the call,
    // when the object is fully built, so the override is the one that answers.
    virtual std::int64_t NetworkTime() const { return kJune10Noon; }
    void SetUp() override {
        // Set before Start, so the game already finds this time while it starts; the last check
        // makes sure it runs on server time and not on the machine's clock.
        driver.UseNetworkTime(NetworkTime());
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(Corvane::TimeServer::I()->IsServerTime());
    }
    // Closes the reward popups a claim opened, as the player does.
    void CloseRewards() {
        // One claim can open several popups in a row. The loop ends when none is open, and the
        // limit of 8 turns a popup that refuses to close into a failed test instead of a hang.
        for (int i = 0; i < 8 && Open<RewardPopup>(GlobalInfo::UIPopupReward); ++i) driver.Tap("Popup/RewardPopup/CloseButton");
    }
};

TEST_F(DailyTaskTest, ClaimingAMissionPaysItsRewardTimesTheMultiplierOnce) {
    struct Case {
        const char* what;
        RewardData reward;
        int multiplier;
        bool event;
        // Expected gains. A fighter of -1 means that no fighter is checked.
        int gold, fighter, tokens;
    };
    // For CHARACTER the amount is the fighter's id, so 13 with multiplier 2 is still fighter 13
    // and no gold. A GOLD amount of 50 pays 200 at multiplier 2, so the table's amount is not the
    // sum paid at multiplier 1.
    const Case cases[] = {
        {"a fighter is granted once whatever the video", {RewardType::CHARACTER, 13}, 2, false, 0, 13, 0},
        {"gold 50 doubled by the video", {RewardType::GOLD, 50}, 2, false, 200, -1, 0},
        {"while the event runs mission 4 doubled brings 20 tokens", {RewardType::GOLD, 50}, 2, true, 200, -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew in each pass: its destructor resets the missions, which lets mission 4 be
        // claimed again in the next case. Mission 5 has a target of 3, so a single claim only
        // moves it to 1.
        MissionTable table({{4, "Spin", 1, c.reward}, {5, "Claim", 3, {RewardType::DIAMOND, 1}}});
        LimitedEventManager::I().SetActiveForTests(c.event);
        MissionTable::Complete(4);
        // Balances carry over from case to case, so only the differences from these readings are
        // compared.
        int gold = GameData::I().GetSoftCurrency(), tokens = LimitedEventManager::I().GetEventCurrency();
        EXPECT_TRUE(Tasks().ClaimMisson(4, c.multiplier));
        EXPECT_FALSE(Tasks().ClaimMisson(4, c.multiplier)) << "claimed once a day";
        EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, c.gold);
        if (c.fighter >= 0) {
            EXPECT_TRUE(GameData::I().IsUnlockedFighter(c.fighter));
        }
        // The tokens are there at the claim: a screen pushed over the reward popup cannot lose them.
        EXPECT_EQ(LimitedEventManager::I().GetEventCurrency() - tokens, c.tokens);
        // Still 1 after two calls: the refused second claim does not count.
        EXPECT_EQ(Tasks().GetMissionProgress(5), 1) << "every claim advances mission 5";
        ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward));
        ASSERT_TRUE(driver.Tap("Popup/RewardPopup/CloseButton"));
        EXPECT_EQ(Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIPopupRewardEvent), c.event) << "the tokens' popup follows";
        if (c.event) {
            EXPECT_TRUE(driver.Screenshot("kiclash-reward-event.png"));
            ASSERT_TRUE(driver.Tap("Popup/RewardEventPopup/CloseButton"));
        }
        // The event switch belongs to the manager's single instance and would otherwise stay on
        // after this test.
        LimitedEventManager::I().SetActiveForTests(false);
    }
}

TEST_F(DailyTaskTest, ProgressSaturatesUnknownIdsAreLoggedAndChangeNothing) {
    Tasks().UpdateMissionProgress(1, INT_MAX);
    // A plain int sum would overflow here, which is undefined behaviour; the progress has to stop
    // at INT_MAX.
    Tasks().UpdateMissionProgress(1, INT_MAX);
    EXPECT_EQ(Tasks().GetMissionProgress(1), INT_MAX);
    // INT_MAX + INT_MIN is -1, just below zero, which is stored as 0.
    Tasks().UpdateMissionProgress(1, INT_MIN);
    EXPECT_EQ(Tasks().GetMissionProgress(1), 0) << "never below nothing";

    std::vector<std::string> lines;
    // The lambda refers to lines, so the listener is declared after the vector and destroyed
    // before it.
    auto listener = engine::Log::AddListener([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Tasks().UpdateMissionProgress(99, 1);
    EXPECT_FALSE(Tasks().CanClaimMission(99));
    EXPECT_FALSE(Tasks().ClaimMisson(99, 1));
    // One line from each of the three calls above. GetMissionProgress(99) comes after the count,
    // so it has no part in it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), DailyTaskManager::kInvalidId), 3);
    EXPECT_EQ(Tasks().GetMissionProgress(99), 0);
    // The bad ids were used on purpose, so what they left in the driver's error list is dropped.
    driver.ClearErrors();
}

// Needs neither the fixture nor a started game, because ParseSaveData is static and works on the
// text alone.
TEST(DailyTaskSaveTest, BadOrPartialSavesStartFreshOrPairUpWhatTheyCan) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<int, int>> progress;
        int freeTries, claimedGifts;
    };
    // Keys and values pair up by position as far as the shorter list goes: keys 1, 2, 3 with
    // values 4, 5 give (1,4) and (2,5), and key 3 is dropped. A negative count becomes 0 but its
    // key stays.
    const Case cases[] = {
        {"the placeholder's empty record", "{}", {}, 0, 0},
        {"not JSON", "{oops", {}, 0, 0},
        {"keys and values of unequal length", R"({"DailyMissionProgress": {"_keys": [1, 2, 3], "_values": [4, 5]}})", {{1, 4}, {2, 5}}, 0, 0},
        {"negative counts", R"({"DailyMissionProgress": {"_keys": [1], "_values": [-4]}, "FreeTryUsed": -2, "DailyRewardClaimedTime": -1})",
         {{1, 0}}, 0, 0},
        {"a whole record", R"({"CurrentDay": 3, "DailyMissionProgress": {"_keys": [2], "_values": [7]}, "FreeTryUsed": 1, "DailyRewardClaimedTime": 4})",
         {{2, 7}}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyTaskManager::SaveGameData data = DailyTaskManager::ParseSaveData(c.text);
        EXPECT_EQ(data.DailyMissionProgress.entries, c.progress);
        EXPECT_EQ(data.FreeTryUsed, c.freeTries);
        EXPECT_EQ(data.DailyRewardClaimedTime, c.claimedGifts);
    }
}

TEST_F(DailyTaskTest, TheMissionPopupShowsProgressAndOffersTheDoubledClaimFirst) {
    // Five steps on a target of 3: the row shows the progress capped at the target, "3/3" and not
    // "5/3".
    Tasks().UpdateMissionProgress(1, 5);
    ASSERT_TRUE(driver.Tap("MainMenu/DailyTask"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupDailyTask));
    auto* popup = Open<DailyTaskPopup>(GlobalInfo::UIPopupDailyTask);
    ASSERT_EQ(popup->mItemList.size(), 5u);
    DailyTaskPopup_Item& first = *popup->mItemList[0];
    EXPECT_EQ(first.ProgressText->text, "3/3");
    EXPECT_EQ(first.PriceText->text, "100");
    EXPECT_TRUE(first.ClaimButton->interactable_);
    EXPECT_FALSE(popup->mItemList[1]->ClaimButton->interactable_);
    EXPECT_TRUE(driver.Screenshot("kiclash-daily-missions.png"));

    // With a video available, the row's claim button leads to the advert question first and pays
    // nothing by itself.
    VideoReady(true);
    ASSERT_TRUE(driver.Tap("Popup/DailyTaskPopup/ClaimButton"));  // the first row's
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupAdsMessage));
    EXPECT_TRUE(driver.Screenshot("kiclash-ads-message.png"));
    // Read after the question has opened, so the 200 counted below, twice the 100 on the row,
    // comes from the watched video alone.
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("Popup/AdsMessagePopup/ButtonYes"));
    PlayVideo(true);
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 200);
    EXPECT_TRUE(first.ClaimedText->gameObject()->activeSelf());
    CloseRewards();
}

TEST_F(DailyTaskTest, WithEveryMissionClaimedOnlyTheRefreshShowsAndAWatchedVideoBringsThemBack) {
    for (int id = 1; id <= 4; ++id) {
        MissionTable::Complete(id);
        ASSERT_TRUE(Tasks().ClaimMisson(id, 1));
    }
    // Mission 5 gets no progress of its own here; the four claims in the loop bring it to its
    // target.
    ASSERT_TRUE(Tasks().ClaimMisson(5, 1)) << "four claims complete mission 5";
    CloseRewards();
    auto* popup = Push<DailyTaskPopup>(GlobalInfo::UIPopupDailyTask);
    ASSERT_NE(popup, nullptr);
    driver.Tick();
    EXPECT_TRUE(popup->RefreshTasks->gameObject()->activeSelf());
    EXPECT_FALSE(popup->rowList_->activeSelf());
    VideoReady(true);
    popup->ShowAdsRefreshTask();
    // Closed without the reward, so the claims must survive. The same request is then repeated
    // with a rewarded video, which shows that the first one did not block it.
    PlayVideo(false);
    EXPECT_TRUE(Tasks().IsMissionClaimed(1)) << "a video closed early changes nothing";
    popup->ShowAdsRefreshTask();
    PlayVideo(true);
    EXPECT_FALSE(Tasks().IsMissionClaimed(1));
    EXPECT_EQ(Tasks().GetMissionProgress(5), 0);
    EXPECT_FALSE(popup->RefreshTasks->gameObject()->activeSelf());
    EXPECT_TRUE(popup->rowList_->activeSelf());
}

class DayChangeTest : public DailyTaskTest {
protected:
    std::int64_t NetworkTime() const override { return kJune10LastMinute; }
};

TEST_F(DayChangeTest, ADayChangeWhileTheGameRunsIsNoticedWithinAMinuteOnce) {
    Tasks().UpdateMissionProgress(1, 2);
    Tasks().UseFreeTry();
    int today = Tasks().Data().CurrentDay;
    // 30 s to midnight, up to 60 s until the next look, and 5 s to spare.
    driver.TickSeconds(95);  // 30 s to midnight and the minute between two looks
    EXPECT_EQ(Tasks().Data().CurrentDay, today + 1);
    EXPECT_EQ(Tasks().GetMissionProgress(1), 0);
    EXPECT_EQ(Tasks().Data().FreeTryUsed, 0);
    Tasks().UseFreeTry();
    // Longer than the minute between two looks, so at least one more look falls on the same day;
    // the free try used after the reset must still be counted.
    driver.TickSeconds(65);
    EXPECT_EQ(Tasks().Data().FreeTryUsed, 1) << "the same day is not reset again";
}

TEST_F(DailyTaskTest, TheCalendarGivesTheAlternativeForAnOwnedFighterAndHidesTheVideoOnAFighterDay) {
    const ConfigDailyReward& calendar = *GlobalInfo::I()->GetConfigDailyReward();
    ASSERT_EQ(calendar.OriginReward.size(), 7u);
    ASSERT_EQ(calendar.OriginReward[6].Type, RewardType::CHARACTER);
    // For a CHARACTER day the amount is the fighter's id.
    int fighter = calendar.OriginReward[6].Amount;
    // Six gifts taken puts the seventh, index 6, next. CurrentDay is copied from the live data so
    // that the record belongs to today.
    nlohmann::json saved{{"CurrentDay", Tasks().Data().CurrentDay}, {"DailyRewardClaimedTime", 6}};
    Tasks().SetData(saved.dump());
    ASSERT_TRUE(Tasks().HasDailyReward());

    auto* popup = Push<DailyGiftPopup>(GlobalInfo::UIPopupDailyGift);
    ASSERT_NE(popup, nullptr);
    driver.Tick();
    EXPECT_FALSE(popup->ButtonClaimAds->gameObject()->activeSelf()) << "no doubled fighter";
    EXPECT_EQ(popup->DailyGift[0]->ClaimText->text, "CLAIMED");
    EXPECT_EQ(popup->DailyGift[6]->ClaimText->text, "DAY 7");
    EXPECT_TRUE(driver.Screenshot("kiclash-daily-gift-fighter.png"));
    // Pop closes the popup without claiming: day 7 is still the current reward below. The back
    // key, in contrast, claims.
    popup->Pop();

    // Owning the fighter is what switches day 7 to its alternative reward, which can be doubled,
    // so the video button returns.
    GameData::I().UnlockFighter(fighter, FighterUnlockReason::FREE, "test");
    ASSERT_EQ(Tasks().GetCurrentDailyReward()->Type, calendar.AlternativeReward[6].Type);
    popup = Push<DailyGiftPopup>(GlobalInfo::UIPopupDailyGift);
    EXPECT_TRUE(popup->ButtonClaimAds->gameObject()->activeSelf());
    int diamonds = GameData::I().GetHardCurrency();
    driver.Back();  // the back key claims
    EXPECT_FALSE(Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIPopupDailyGift));
    EXPECT_EQ(GameData::I().GetHardCurrency() - diamonds, calendar.AlternativeReward[6].CurrentAmount());
    // The day is already claimed, so this late call pays nothing and the count stays at 7.
    Tasks().ClaimDailyReward(2);  // a video that ends after the back key
    EXPECT_EQ(GameData::I().GetHardCurrency() - diamonds, calendar.AlternativeReward[6].CurrentAmount());
    EXPECT_EQ(Tasks().GetDailyRewardClaimedTime(), 7);
    EXPECT_FALSE(Tasks().HasDailyReward()) << "the calendar never wraps";
    CloseRewards();
}

}  // namespace
