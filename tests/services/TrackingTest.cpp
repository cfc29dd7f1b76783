/*
 * Drives GameTracking against recording back-ends and checks which of attribution, app events and
 * backend analytics gets an event, and with which params. The fixture has already started the
 * tracking, but the backend's dependency check is still unanswered, so a test that expects backend
 * events must call StartBackend first. The back-ends append to one shared record: Find returns the
 * earliest match, and EventsOf lists one back-end's names in order. A test that wants to judge
 * only later events clears the record in between.
 */
#include "services/ServicesFixture.h"

#include "services/AnalyticsBackends.h"
#include "services/BackendInstance.h"
#include "services/PushMessaging.h"

namespace servicestest {
namespace {

using Corvane::Ads::AdsType;
using Corvane::Sdk::DependencyStatus;
using Params = Corvane::Analytics::Params;

class TrackingTest : public ServicesFixture {
protected:
    // The Tick after the answer lets the app act on it, so login and whatever was queued are
    // recorded when this returns. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    void StartBackend() {
        ASSERT_NE(testsupport::ScriptedServices::Backend(), nullptr);
        testsupport::ScriptedServices::Backend()->Answer(DependencyStatus::Available);
        Tick();
    }
    // Whether the event reached each back-end, and whether it carried the attribution id.
    struct Reach {
        // Filled by position in the rows and in ReachOf. All four are bool, so a changed order
        // would still compile and silently compare the wrong back-ends.
        bool attribution, appEvents, backend, idPair;
    };
    // The id pair is looked for in the app events copy only; the attribution copy must not have
    // it, which is checked here for every event asked about.
    Reach ReachOf(const std::string& event) const {
        const RecordedEvent* app = Find("app_events", event);
        const RecordedEvent* attr = Find("attribution", event);
        EXPECT_TRUE(!attr || !attr->params.contains("appsflyer_id")) << event << ": the limited copy is made before the id pair";
        return {attr != nullptr, app != nullptr, Find("backend_analytics", event) != nullptr, app && app->params.contains("appsflyer_id")};
    }
};

TEST_F(TrackingTest, CatalogueRoutesEachEventToItsBackends) {
    StartBackend();
    EXPECT_EQ(EventsOf("backend_analytics").front(), "login") << "the backend's own start";
    struct Row {
        const char* event;
        std::function<void()> raise;
        Reach reach;
        Params params;  // what app events received, without the id pair
    };
    // Order matters, since the rows share one record that is not cleared. STORY_MODE raises
    // nothing itself: it checks the second event sent by TrackStoryModeProgress(30) in the row
    // before. Likewise daily_reward is checked first, while its earliest entry is the one with day
    // 0. The level win passes a count of 100000 and expects 32767, the largest signed 16-bit
    // value.
    const Row rows[] = {
        {"daily_reward", [] { GameTracking::TrackDailyReward(0); }, {false, true, true, true}, {{"day", 0}}},
        {"daily_reward_day3", [] { GameTracking::TrackDailyReward(3); }, {true, true, true, true}, Params::object()},
        {"daily_reward_day12", [] { GameTracking::TrackDailyReward(12); }, {false, true, true, true}, Params::object()},
        {"daily_mission_4", [] { GameTracking::TrackDailyMission(4); }, {true, true, true, true}, Params::object()},
        {"STORY_MODE_30", [] { GameTracking::TrackStoryModeProgress(30); }, {true, true, true, true}, Params::object()},
        {"STORY_MODE", [] {}, {false, true, true, true}, {{"progress", 30}}},
        {"interstial_ready", [] { GameTracking::TrackAdsTryView(AdsType::Interstitial, "pre"); }, {false, true, true, true}, {{"location", "pre"}}},
        {"rewarded_ready", [] { GameTracking::TrackAdsTryView(AdsType::RewardedVideo, "gift"); }, {false, true, true, true}, {{"location", "gift"}}},
        {"TUTORIAL__UI_STEP", [] { GameTracking::I()->TrackEvent("TUTORIAL__UI_STEP", "step", "2"); }, {false, true, true, true}, {{"step", "2"}}},
        {"STORY_LEVEL_1STWIN", [] { GameTracking::TrackStoryModeFirstWinAtLevel(4, 100000); }, {false, true, true, true}, {{"mission", 4}, {"count", 32767}}},
        {"level_up", [] { GameTracking::I()->PostScore("", 5, 3); }, {false, true, true, true}, {{"character", ""}, {"level", 5}, {"score", 3}}},
        {"earn_virtual_currency", [] { GameTracking::I()->EarnVirtualCurrency("GOLD", 40); }, {false, true, true, true},
         {{"virtual_currency_name", "GOLD"}, {"value", 40}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        row.raise();
        Reach reach = ReachOf(row.event);
        EXPECT_EQ(reach.attribution, row.reach.attribution);
        EXPECT_EQ(reach.appEvents, row.reach.appEvents);
        EXPECT_EQ(reach.backend, row.reach.backend);
        EXPECT_EQ(reach.idPair, row.reach.idPair);
        if (const RecordedEvent* app = Find("app_events", row.event)) {
            // Works on a copy, as the record is read through a const pointer. The id was already
            // judged by idPair, so it is removed to let the rows list only the event's own params.
            Params params = app->params;
            params.erase("appsflyer_id");
            EXPECT_EQ(params, row.params);
        }
    }
    EXPECT_EQ(Find("attribution", "daily_mission_4")->params, Params::object());
    EXPECT_EQ(Find("app_events", "daily_reward_day0"), nullptr) << "day 0 sends only daily_reward";
}

TEST_F(TrackingTest, AdvertViewsCountToTheirMilestones) {
    // Starting at 42 and 40, three views each give 43, 44, 45 and 41, 42, 43, so each milestone is
    // passed in the middle of its loop.
    tracking->SetData(R"({"RewardedVideoViewed":42,"InterstitialViewed":40})");
    auto milestones = [this](const char* event) {
        int n = 0;
        // Counts one back-end only, because a milestone is also recorded for app events and would
        // otherwise be counted more than once.
        for (const auto& e : *record) n += e.event == event && e.backend == "attribution";
        return n;
    };
    for (int i = 0; i < 3; ++i) tracking->TrackAdsView(AdsType::RewardedVideo, Params{{"location", "x"}});
    for (int i = 0; i < 3; ++i) tracking->TrackAdsView(AdsType::Interstitial, Params{{"location", "x"}});
    EXPECT_EQ(milestones("ads_seen_rewarded_44"), 1) << "the 44th only, not the 43rd or 45th";
    EXPECT_EQ(milestones("ads_seen_interstitial_42"), 1) << "41, 42, 43: the 42nd";
    EXPECT_NE(Find("app_events", "ads_seen_interstitial_42"), nullptr);
    EXPECT_EQ(tracking->Counters().RewardedVideoViewed, 45);
    EXPECT_EQ(tracking->Counters().InterstitialViewed, 43);

    const RecordedEvent* view = Find("attribution", "af_ad_view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->params, (Params{{"af_adrev_ad_type", "RewardedVideo"}}));
    EXPECT_EQ(Find("app_events", "af_ad_view"), nullptr) << "attribution only";

    // The view pointer points into the record and must not be used after this.
    record->clear();
    // The views above may have marked the data as changed; resetting it leaves the banner view as
    // the only cause for the check below.
    tracking->SetDataChanged(false);
    tracking->TrackAdsView(AdsType::Banner, Params::object());
    EXPECT_EQ(EventsOf("app_events"), std::vector<std::string>{"ADS_BANNER"});
    EXPECT_EQ(EventsOf("attribution"), std::vector<std::string>{"af_ad_view"});
    EXPECT_TRUE(tracking->DataChanged()) << "a banner view marks the block without a counter";
}

TEST_F(TrackingTest, StandardEventsWaitForTheBackendButTheCatalogueDoesNot) {
    tracking->TutorialComplete();
    GameTracking::TrackDailyMission(2);
    EXPECT_EQ(Find("app_events", "tutorial_complete"), nullptr);
    EXPECT_NE(Find("app_events", "daily_mission"), nullptr);
    EXPECT_EQ(Find("backend_analytics", "daily_mission"), nullptr) << "queued until the backend starts";
    StartBackend();
    // The exact list also shows that tutorial_complete, raised before the start, is not delivered
    // afterwards, and that login comes ahead of the queued event.
    EXPECT_EQ(EventsOf("backend_analytics"), (std::vector<std::string>{"login", "daily_mission"}));
}

TEST_F(TrackingTest, EarlyBackendEventsQueueSixtyFourAndDropTheOldest) {
    // Each nonzero day sends daily_reward and an event named after the day, so 70 calls make 140
    // events. The newest 64 stay, which are the pairs of the last 32 days: 138 to 169.
    for (int i = 0; i < 70; ++i) GameTracking::TrackDailyReward(100 + i);
    std::size_t dropLines = 0;
    for (const auto& w : warnings) dropLines += w.find("dropped") != std::string::npos;
    // 76 events are dropped, yet the warning appears once.
    EXPECT_EQ(dropLines, 1u);
    StartBackend();
    std::vector<int> days;
    for (const auto& e : *record)
        if (e.backend == "backend_analytics" && e.event == "daily_reward") days.push_back(e.params["day"].get<int>());
    ASSERT_EQ(days.size(), 32u) << "64 queued events, two per day";
    EXPECT_EQ(days.front(), 138);
    EXPECT_EQ(days.back(), 169);
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
}

TEST_F(TrackingTest, NoAttributionKeyLeavesAttributionOff) {
    // The fixture's own tracker started with a key, so a second one is needed, and the key must be
    // gone before the Tick that starts it.
    Corvane::ServiceSettings::Current().attributionKey.clear();
    auto* second = engine::CreateGameObject("Other")->AddComponent<GameTracking>();
    Tick();
    EXPECT_FALSE(second->attributionID_.has_value());
    record->clear();
    // The catalogue sends this event to attribution when that back-end runs, so its absence there
    // comes from the missing key.
    second->TrackEvent("STORY_MODE_30");
    EXPECT_TRUE(EventsOf("attribution").empty()) << "an unstarted attribution back-end gets nothing";
    ASSERT_NE(Find("app_events", "STORY_MODE_30"), nullptr);
    EXPECT_FALSE(Find("app_events", "STORY_MODE_30")->params.contains("appsflyer_id"));
}

TEST_F(TrackingTest, ThePushTokenReachesAttributionWhenItArrives) {
    ASSERT_NE(attribution, nullptr);
    EXPECT_TRUE(attribution->token_.empty());
    Corvane::BackendService::PushMessaging::OnTokenReceived("token-1");
    EXPECT_EQ(attribution->token_, "token-1");
    Corvane::ServiceSettings::Current().attributionKey = "AnotherKey";
    // The fixture's maker points attribution at the newest SDK, so the last check reads the one
    // made for this start, which came after the token.
    engine::CreateGameObject("Later")->AddComponent<GameTracking>();
    Tick();
    EXPECT_EQ(attribution->token_, "token-1") << "a later start takes the known token at once";
}

TEST_F(TrackingTest, CountersSurviveAndReadForgivingly) {
    for (int i = 0; i < 2; ++i) tracking->TrackAdsClick(AdsType::Interstitial);
    std::string saved = tracking->GetData().dump();
    tracking->SetData(saved);
    EXPECT_EQ(tracking->Counters().InterstitialClicked, 2);
    // Find returns the first of the two clicks, hence 1 while the counter is already 2.
    EXPECT_EQ(Find("app_events", "ads_click_interstitial")->params["num"], 1);
    for (const char* text : {"", "{}", "[1]", R"({"BannerClicked":"x"})", "not json"}) {
        // Unusable text resets the counters instead of keeping them: the first pass begins with
        // two interstitial clicks and must end at the defaults.
        tracking->SetData(text);
        EXPECT_EQ(tracking->GetData(), GameTracking{}.GetData()) << text;
    }
    // Out-of-range numbers are clamped, not rejected: 1e40 becomes the largest 32-bit int and -3
    // becomes 0.
    tracking->SetData(R"({"BannerClicked":1e40,"RewardedVideoClicked":-3})");
    EXPECT_EQ(tracking->Counters().BannerClicked, 2147483647);
    EXPECT_EQ(tracking->Counters().RewardedVideoClicked, 0);
    tracking->TrackAdsClick(AdsType::Banner);
    EXPECT_EQ(tracking->Counters().BannerClicked, 2147483647) << "stops at the largest count";
}

}  // namespace
}  // namespace servicestest
