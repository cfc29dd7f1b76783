// The real game, headless, on the local test advert network: its screens, the back key, and the booster
// popup's video paying only when watched to the end.

#include "services/RealTimeWait.h"
#include "support/GameFixture.h"
#include "support/ScriptedServices.h"

#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHarness.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "menus/BoosterPopup.h"
#include "services/AdsManager.h"
#include "services/ServiceSettings.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/TestAdScreen.h"

#include <fstream>

namespace servicestest {
namespace {

using Corvane::Ads::AdsManager;
using Corvane::Sdk::TestAdScreen;
using Corvane::UI::CanvasManager;

// Plays the started game through its own interface against the local advert network, then checks
// the screens, the boosters paid out and the lines in the analytics file. Clicks and keys go in
// through the UI harness, the network answers from its thread, and the result shows up some frames
// later, so steps that depend on the network wait for a condition. SetUp must choose the network,
// settings and timings before the game starts, and answer the scripted back-end after it.
class TestAdNetworkScreensTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        testsupport::ScriptedServices::UseLocalAdNetwork();
        Corvane::ServiceSettings::Current().adsFirstDelayTime = 0;
        // The reward falls at 1.5 seconds, the very end of the video, so leaving any earlier earns
        // nothing. The rewarded video also waits for its Close button, while the interstitial
        // closes by itself after one second.
        std::ofstream(dataDir / "ad_network.json") << R"({
            "Banner": {"loadSeconds": 0},
            "Interstitial": {"loadSeconds": 0, "videoSeconds": 1, "autoClose": true},
            "RewardedVideo": {"loadSeconds": 0, "videoSeconds": 1.5, "rewardSecond": 1.5, "autoClose": false}})";
        StartWithSavedSelection();
        ASSERT_TRUE(TickUntilStarted());
        // Only the advert network is local; the back-end is still the scripted one and stays
        // unanswered until told it is available.
        ASSERT_NE(testsupport::ScriptedServices::Backend(), nullptr);
        testsupport::ScriptedServices::Backend()->Answer(Corvane::Sdk::DependencyStatus::Available);
    }

    // The network answers from its own thread: frames go on, with a little real time between them.
    template <typename F>
    bool TickUntilAnswered(F&& condition) {
        return servicestest::TickUntilAnswered(*app, condition);
    }
    void Click(engine::ui::Button* button) {
        // Clicks at the button's place on screen instead of calling its handler, so layout and
        // input routing are tested as well.
        ui.Click(*app, engine::ui::RectTransform::Ensure(button->gameObject())->WorldRect().center());
    }
    // Null when no test advert is open; the tests use that to check for closing too.
    TestAdScreen* Screen() { return dynamic_cast<TestAdScreen*>(CanvasManager::I()->IsSpecificUIShown(TestAdScreen::kIdentifier)); }
    int LinesWith(const std::string& text) {
        std::ifstream in(dataDir / Corvane::Sdk::AnalyticsLog::kFileName);
        int n = 0;
        // Counts matching lines, not matches: a line holding the text twice adds 1.
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    BoosterPopup* OpenBoosters() { return dynamic_cast<BoosterPopup*>(CanvasManager::I()->Push("Popup/BoosterPopup")); }

    // Bound to the app when the fixture is constructed, which is before SetUp runs.
    uitest::UiHarness ui{*app};
};

TEST_F(TestAdNetworkScreensTest, BoosterVideoPaysOnlyWhenWatchedToTheEnd) {
    auto* ads = AdsManager::I();
    ASSERT_TRUE(TickUntilAnswered([ads] { return ads->IsRewardAvailable(); }));
    BoosterPopup* popup = OpenBoosters();
    ASSERT_NE(popup, nullptr);
    Tick();

    // Watched: the reward second passes on screen, then Close.
    Click(popup->UseButton[static_cast<std::size_t>(BoosterType::HP)].get());
    ASSERT_NE(Screen(), nullptr) << "the test video shows";
    // Half a second in at 60 frames a second, so the picture shows the video still playing. The 70
    // frames after it make 100, about 1.67 seconds, which is past the reward at 1.5.
    Tick(30);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-ad-rewarded.png"));
    Tick(70);
    Click(Screen()->CloseButton.get());
    // The reward is relayed from the network's thread, so the booster need not be enabled in the
    // frame of the click.
    ASSERT_TRUE(TickUntilAnswered([] { return GameData::I().IsBoosterEnabled(BoosterType::HP); }));
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 1);

    // Closed early: no booster. The back key closes the video, not the popup under it.
    ASSERT_TRUE(TickUntilAnswered([ads] { return ads->IsRewardAvailable(); }));
    // Picks a booster the player does not own, so that its button leads to a video: KI, or POWER
    // when KI is in stock.
    BoosterType unstocked = GameData::I().HasBooster(BoosterType::KI) ? BoosterType::POWER : BoosterType::KI;
    ASSERT_FALSE(GameData::I().HasBooster(unstocked));
    Click(popup->UseButton[static_cast<std::size_t>(unstocked)].get());
    ASSERT_NE(Screen(), nullptr);
    // A third of a second, well short of the reward at 1.5.
    Tick(20);
    ui.source.KeyDown(engine::KeyCode::Escape);
    // A frame with the key down and another after its release, so that the game sees both changes.
    Tick();
    ui.source.KeyUp(engine::KeyCode::Escape);
    Tick();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(CanvasManager::I()->IsOpen("Popup/BoosterPopup"));
    // Waiting for the next video also gives a late reward time to arrive, which makes the two
    // checks after it mean something.
    ASSERT_TRUE(TickUntilAnswered([ads] { return ads->IsRewardAvailable(); })) << "the next video loads";
    EXPECT_FALSE(GameData::I().IsBoosterEnabled(unstocked));
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 1);

    // These are raw text searches, so they depend on the order of the keys: event, then params,
    // with location first.
    EXPECT_EQ(LinesWith(R"("event":"ADS_REWARD","params":{"location":"Popup/BoosterPopup")"), 4) << "both views, two back-ends each";
    EXPECT_EQ(LinesWith(R"("event":"rewarded_ready")"), 4);
    EXPECT_EQ(LinesWith(R"("event":"ads_seen_rewarded","params":{"num":2)"), 2);
    // The message is evaluated only on failure, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TestAdNetworkScreensTest, BannerAndInterstitialScreens) {
    auto* ads = AdsManager::I();
    ads->ShowBanner();
    ASSERT_TRUE(TickUntilAnswered([] { return Corvane::Sdk::TestBanner::IsShown(); }));
    Tick(40);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-ad-banner.png"));

    ASSERT_TRUE(TickUntilAnswered([ads] { return ads->IsInterstitialAvailabie(); }));
    int closed = 0;
    ASSERT_TRUE(ads->ShowInterstitial([&closed] { ++closed; }, "test"));
    // About 0.17 seconds, inside the interstitial's one second, so it is still open for the
    // picture.
    Tick(10);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-ad-interstitial.png"));
    // Nothing clicks here: the close comes from autoClose, and the callback must have run exactly
    // once.
    ASSERT_TRUE(TickUntilAnswered([&closed] { return closed == 1; })) << "it closes itself after its second";
    EXPECT_EQ(Screen(), nullptr);
    ads->HideBanner();
    // Hiding takes effect at once, with no frame in between, unlike showing, which had to wait for
    // a load.
    EXPECT_FALSE(Corvane::Sdk::TestBanner::IsShown());
}

}  // namespace
}  // namespace servicestest
