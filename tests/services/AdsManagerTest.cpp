/*
 * Drives the advert manager with a scripted network and checks what the game gets back: callbacks,
 * saved view counts, tracking totals and change events. A test asks for an advert, raises network
 * events or lets time pass, and lets the queued events reach the manager before it compares
 * results. The table tests reuse one manager for their rows, so saved data is loaded afresh at the
 * start of a row. The later tests cover the timed request loops and the reading of a saved block.
 */
#include "services/ServicesFixture.h"

#include "engine/core/Time.h"
#include "services/MediationAdapter.h"

#include <functional>
#include <optional>
#include <variant>

namespace servicestest {
namespace {

using Corvane::Ads::AdsManager;
using Corvane::Ads::AdsType;

class AdsManagerTest : public ServicesFixture {
protected:
    void SetUp() override { MakeAds(); }
    // The time scale is global to the engine, so a test that stops midway must not hand a frozen
    // clock to the next.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // Records each answer instead of checking it, so a test can see how many came, in which order
    // and after which tick.
    void ShowVideo() {
        ads->ShowRewardVideo([this](bool rewarded) { calls.push_back(rewarded); }, "test");
    }
    std::vector<bool> calls;
};

// One step of an advert's life: the game shows a video, the network raises an event, or time passes.
struct Show {};
struct Seconds {
    float seconds;
    // 0 freezes scaled time while the wait itself still runs, so only code that counts unscaled
    // time sees it pass.
    float timeScale = 1;
};
using Step = std::variant<Show, AdSdkEvent, Seconds>;

TEST_F(AdsManagerTest, RewardedVideoSequences) {
    struct Row {
        const char* name;
        bool available;
        std::vector<Step> steps;
        std::vector<bool> callbacks;  // the values the callback got, in order
        int paid;                     // RewardAdsViewed afterwards
        // Counts shows the network accepted, not videos watched to the end: a failed show gives 1,
        // a refused one 0, and two shows in a row 2.
        int shown;                    // rewarded views counted by the tracking
    };
    using E = AdSdkEvent;
    // The waits of 19 and 20.2 seconds sit on either side of the 20 second mark that pays without
    // a reward event. Opening clears an earlier reward, so Rewarded before Opened ends in false.
    // In the double show the first callback gets false and the reward goes to the second: {false,
    // true}, with 1 paid and 2 shown.
    const Row rows[] = {
        {"reward then close pays", true, {Show{}, E::RewardedVideoOpened, E::RewardedVideoRewarded, E::RewardedVideoClosed}, {true}, 1, 1},
        {"closed early pays nothing", true, {Show{}, E::RewardedVideoOpened, Seconds{5}, E::RewardedVideoClosed}, {false}, 0, 1},
        {"20 s on screen pays without the reward event", true, {Show{}, E::RewardedVideoOpened, Seconds{20.2f}, E::RewardedVideoClosed}, {true}, 1, 1},
        {"the 20 s run in unscaled time", true, {Show{}, E::RewardedVideoOpened, Seconds{20.2f, 0}, E::RewardedVideoClosed}, {true}, 1, 1},
        {"19 s is not enough", true, {Show{}, E::RewardedVideoOpened, Seconds{19}, E::RewardedVideoClosed}, {false}, 0, 1},
        {"a failed show counts as closed, once", true, {Show{}, E::RewardedVideoShowFailed, E::RewardedVideoClosed}, {false}, 0, 1},
        {"a second show first ends the kept one", true,
         {Show{}, Show{}, E::RewardedVideoOpened, E::RewardedVideoRewarded, E::RewardedVideoClosed}, {false, true}, 1, 2},
        {"a refused show answers false", false, {Show{}, Seconds{0.1f}}, {false}, 0, 0},
        {"a close with nothing kept does nothing", true, {E::RewardedVideoClosed}, {}, 0, 0},
        {"a reward before the open is forgotten", true, {Show{}, E::RewardedVideoRewarded, E::RewardedVideoOpened, E::RewardedVideoClosed}, {false}, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Empty data puts the counters back to 0; without it the paid and shown numbers would add
        // up from row to row.
        ads->SetData("");
        tracking->SetData("");
        calls.clear();
        Sdk().rewardedVideoAvailable_ = row.available;
        for (const Step& step : row.steps) {
            if (std::holds_alternative<Show>(step)) ShowVideo();
            if (auto* event = std::get_if<AdSdkEvent>(&step)) Raise(*event);
            if (auto* wait = std::get_if<Seconds>(&step)) {
                engine::Time::SetTimeScale(wait->timeScale);
                TickSeconds(wait->seconds);
                engine::Time::SetTimeScale(1);
            }
        }
        // Leaves time for a late or doubled callback to arrive, so the comparison also catches one
        // answer too many.
        Tick(2);
        EXPECT_EQ(calls, row.callbacks);
        EXPECT_EQ(ads->GetRewardAdsViewNumber(), row.paid);
        EXPECT_EQ(tracking->Counters().RewardedVideoViewed, row.shown);
        EXPECT_FALSE(ads->Adapter()->IsRewardedVideoShowing());
    }
}

// The answer comes a tick later, so a caller can finish its own work after ShowRewardVideo returns
// and before the callback runs.
TEST_F(AdsManagerTest, ARefusedShowNeverAnswersInsideTheCall) {
    Sdk().rewardedVideoAvailable_ = false;
    ShowVideo();
    EXPECT_TRUE(calls.empty());
    Tick();
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(Sdk().CountOf("ShowRewardedVideo"), 0);
    EXPECT_EQ(Find("app_events", "ADS_REWARD"), nullptr) << "nothing showed, nothing reported";
}

TEST_F(AdsManagerTest, InterstitialSequences) {
    struct Row {
        const char* name;
        bool ready, removed;
        std::vector<AdSdkEvent> events;
        bool shown;
        int callbacks;
    };
    using E = AdSdkEvent;
    // The return value says whether the network was asked, so a show that fails afterwards still
    // counts as shown. A refused interstitial does not call back, unlike a refused rewarded video,
    // which answers false.
    const Row rows[] = {
        {"opened and closed", true, false, {E::InterstitialOpened, E::InterstitialShowSucceeded, E::InterstitialClosed}, true, 1},
        {"a failed show counts as closed, once", true, false, {E::InterstitialShowFailed, E::InterstitialClosed}, true, 1},
        {"nothing ready", false, false, {}, false, 0},
        {"adverts removed: the network is not asked", true, true, {}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ads->SetData(row.removed ? R"({"RemoveAds":true})" : "");
        Sdk().calls_.clear();
        Sdk().interstitialReady_ = row.ready;
        int callbacks = 0;
        EXPECT_EQ(ads->ShowInterstitial([&callbacks] { ++callbacks; }, "test"), row.shown);
        for (AdSdkEvent event : row.events) Raise(event);
        Tick(2);
        EXPECT_EQ(callbacks, row.callbacks);
        EXPECT_EQ(Sdk().CountOf("ShowInterstitial"), row.shown ? 1 : 0);
        EXPECT_FALSE(ads->Adapter()->IsInterstitialShowing());
    }
    // Tracking is not reset between these rows: the two accepted shows, one of them failed, make
    // 2.
    EXPECT_EQ(tracking->Counters().InterstitialViewed, 2);
}

TEST_F(AdsManagerTest, BannerEventsFollowWhatShows) {
    std::vector<bool> changes;
    auto subscription = AdsManager::EventOnBannerAdsChanged.Subscribe([&changes](bool shown) { changes.push_back(shown); });
    EXPECT_EQ(Sdk().CountOf("LoadBanner(bottom)"), 1) << "the first banner is asked for at start-up";

    ads->ShowBanner();
    EXPECT_TRUE(changes.empty()) << "not loaded yet";
    Raise(AdSdkEvent::BannerLoaded);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "the wanted banner shows once loaded";
    ads->HideBanner();
    ads->HideBanner();
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false})) << "hiding always reports";

    // The banner is hidden by now, yet the click still counts.
    Raise(AdSdkEvent::BannerClicked);
    EXPECT_EQ(tracking->Counters().BannerClicked, 1);
    EXPECT_NE(Find("app_events", "ADS_BANNER_CLICK"), nullptr);

    ads->PurchaseRemoveAds();
    ads->ShowBanner();
    EXPECT_EQ(changes.size(), 3u) << "no banner once adverts are removed";
}

// The event carries no value. The same event is raised twice and only the network's flag differs,
// so {false, true} shows that the flag is read during the relay.
TEST_F(AdsManagerTest, AvailabilityIsAskedWhenTheRelayRuns) {
    std::vector<bool> sent;
    auto subscription = AdsManager::EventOnRewardAdsChanged.Subscribe([&sent](bool available) { sent.push_back(available); });
    Sdk().rewardedVideoAvailable_ = false;
    Raise(AdSdkEvent::RewardedVideoAvailabilityChanged);
    Sdk().rewardedVideoAvailable_ = true;
    Raise(AdSdkEvent::RewardedVideoAvailabilityChanged);
    EXPECT_EQ(sent, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ads->IsRewardAvailable());
}

TEST_F(AdsManagerTest, EveryEventIsRelayedOnTheNextDrainOnly) {
    Sdk().rewardedVideoAvailable_ = true;
    ShowVideo();
    // Raises on the network directly and without a tick, so the events stay queued. The cast needs
    // the enum values to run from 0 without gaps.
    for (int i = 0; i < Corvane::Sdk::kAdSdkEventCount; ++i) Sdk().Raise(static_cast<AdSdkEvent>(i));
    EXPECT_FALSE(ads->Adapter()->IsRewardedVideoShowing()) << "nothing touched before the drain";
    Tick(2);
    // The message is built only when the expectation fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(calls.size(), 1u) << "however many end events came";
}

TEST_F(AdsManagerTest, RequestLoopsKeepTheirTiming) {
    auto* adapter = static_cast<Corvane::Ads::MediationAdapter*>(ads->Adapter());
    EXPECT_TRUE(adapter->IsLoopRunning(AdsType::Banner));
    EXPECT_TRUE(adapter->IsLoopRunning(AdsType::Interstitial));
    EXPECT_TRUE(adapter->IsLoopRunning(AdsType::RewardedVideo));

    // The waits add up over the test: 11.9 s, then 12.1 s, just past the first interstitial wait,
    // then 14.6 s, by which the rewarded loop has ended.
    TickSeconds(11.9f);
    EXPECT_EQ(Sdk().CountOf("LoadInterstitial"), 0) << "the interstitial loop waits 12 s";
    TickSeconds(0.2f);
    EXPECT_EQ(Sdk().CountOf("LoadInterstitial"), 1);
    TickSeconds(2.5f);
    EXPECT_FALSE(adapter->IsLoopRunning(AdsType::RewardedVideo)) << "the rewarded loop ends after its first wait";
    EXPECT_EQ(Sdk().CountOf("LoadInterstitial"), 1) << "no second request while one downloads";

    // The loop itself always reads an idle load state, so it asks about once a second; the adapter
    // lets a request through only when nothing downloads.
    Raise(AdSdkEvent::InterstitialLoadFailed);
    TickSeconds(1.1f);
    EXPECT_EQ(Sdk().CountOf("LoadInterstitial"), 2) << "a failed load is asked for again within a second";
    Sdk().interstitialReady_ = true;
    Raise(AdSdkEvent::InterstitialReady);
    TickSeconds(5);
    EXPECT_EQ(Sdk().CountOf("LoadInterstitial"), 2) << "nothing asked while one is ready";

    Raise(AdSdkEvent::BannerLoadFailed);
    // The count so far is the base, because the banner was already asked for at start-up.
    int banners = Sdk().CountOf("LoadBanner(bottom)");
    TickSeconds(6.1f);
    EXPECT_EQ(Sdk().CountOf("LoadBanner(bottom)"), banners + 1) << "a failed banner is asked for again within 6 s";

    ads->PurchaseRemoveAds();
    Tick();
    EXPECT_FALSE(adapter->IsLoopRunning(AdsType::Banner));
    EXPECT_FALSE(adapter->IsLoopRunning(AdsType::Interstitial));
}

TEST_F(AdsManagerTest, SavedBlockReadsForgivingly) {
    struct Row {
        const char* text;
        bool removed;
        int viewed;
        bool dirty;
    };
    // Each field falls back by itself: a wrong type gives false or 0, 1e30 is held to the largest
    // int, 2147483647, and -4 to 0. Only the empty text leaves the data marked as changed.
    const Row rows[] = {
        {"", false, 0, true},
        {"{}", false, 0, false},
        {R"({"RemoveAds":true,"RewardAdsViewed":7})", true, 7, false},
        {R"({"RemoveAds":"yes","RewardAdsViewed":"many"})", false, 0, false},
        {R"({"RewardAdsViewed":1e30})", false, 2147483647, false},
        {R"({"RewardAdsViewed":-4})", false, 0, false},
        {"not json", false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ads->SetDataChanged(false);
        ads->SetData(row.text);
        EXPECT_EQ(ads->IsAdsRemoved(), row.removed);
        EXPECT_EQ(ads->GetRewardAdsViewNumber(), row.viewed);
        EXPECT_EQ(ads->DataChanged(), row.dirty);
        // Writing and reading back must not alter the corrected number: 1e30 became 2147483647 and
        // stays so.
        EXPECT_EQ(AdsManager::ParseSaveData(ads->GetData().dump()).RewardAdsViewed, row.viewed) << "round trip";
    }
    ads->SetData(R"({"RemoveAds":true})");
    auto* adapter = ads->Adapter();
    Tick();
    EXPECT_FALSE(adapter->IsLoopRunning(AdsType::Banner)) << "removed adverts start only the rewarded loop";
    EXPECT_TRUE(adapter->IsLoopRunning(AdsType::RewardedVideo));
}

}  // namespace
}  // namespace servicestest
