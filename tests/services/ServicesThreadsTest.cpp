// Runs under the thread sanitizer: the local stand-ins' threads, the relays onto the main thread and the
// start gate asked from several threads at once.

#include "services/RealTimeWait.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServices.h"
#include "support/TempDataFolder.h"

#include "framework/MainThreadDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "services/BackendInstance.h"
#include "services/BaseAdsAdapter.h"
#include "services/GameAds.h"
#include "services/ServiceSettings.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/SdkProvider.h"
#include "services/sdk/TestAdScreen.h"

#include <atomic>
#include <fstream>

namespace servicestest {
namespace {

class ServicesThreadsTest : public testsupport::EngineFixture {
protected:
    ServicesThreadsTest() {
        Corvane::Sdk::SdkProvider::UseLocal();
        // Drops an instance left by an earlier test, so the gate starts closed.
        Corvane::BackendService::BackendInstance::Reset();
        Corvane::MainThreadDispatcher::I();
    }
    ~ServicesThreadsTest() override {
        // The scene goes first, while the back-end instance is still there. The temporary folder
        // outlives both, because members are destroyed after this body.
        app.reset();
        Corvane::BackendService::BackendInstance::Reset();
    }
    template <typename F>
    bool TickUntilAnswered(F&& condition) {
        // The qualification is needed: this member hides the free function of the same name.
        return servicestest::TickUntilAnswered(*app, condition);
    }
    testsupport::TempDataFolder folder;
};

TEST_F(ServicesThreadsTest, LocalNetworkEventsReachTheMainThreadOnly) {
    // The first rewarded load fails and the second succeeds, so a reward becoming available proves
    // that a retry took place.
    std::ofstream(folder.File("ad_network.json")) << R"({"RewardedVideo": {"loadSeconds": 0, "loadOutcomes": [false, true]},
                                                         "Banner": {"loadSeconds": 0}})";
    Corvane::UI::CanvasManager::I()->DefaultDataPath = "UI/";
    auto* ads = engine::CreateGameObject("GameAds")->AddComponent<Corvane::Ads::GameAds>();
    ads->SetData("");
    ads->ShowBanner();
    ASSERT_TRUE(TickUntilAnswered([ads] { return ads->IsRewardAvailable(); })) << "a failed load is tried again";
    ASSERT_TRUE(TickUntilAnswered([] { return Corvane::Sdk::TestBanner::IsShown(); }));

    const auto mainThread = std::this_thread::get_id();
    // Plain, unlocked variables on purpose: the callback should run on the main thread, and if it
    // did not, the thread sanitizer would have a race to report.
    std::vector<bool> calls;
    bool onMain = true;
    ads->ShowRewardVideo(
        [&](bool rewarded) {
            // Stays false once a single call has come from another thread.
            onMain = onMain && std::this_thread::get_id() == mainThread;
            calls.push_back(rewarded);
        },
        "threads");
    ASSERT_TRUE(TickUntilAnswered([ads] { return ads->Adapter()->IsRewardedVideoShowing(); }));
    auto* screen = dynamic_cast<Corvane::Sdk::TestAdScreen*>(Corvane::UI::CanvasManager::I()->IsSpecificUIShown(Corvane::Sdk::TestAdScreen::kIdentifier));
    ASSERT_NE(screen, nullptr);
    // Closed as soon as it shows, before the video is watched, so the one answer expected is
    // false.
    screen->Close();
    ASSERT_TRUE(TickUntilAnswered([&calls] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_TRUE(onMain);
}

TEST_F(ServicesThreadsTest, GateAskedFromManyThreadsCallsEachOnce) {
    constexpr int kThreads = 4, kPerThread = 25;
    std::atomic<int> called{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&called] {
            for (int i = 0; i < kPerThread; ++i)
                Corvane::BackendService::BackendInstance::ChecAndTryInit([&called] {
                    // Asks the gate again from inside its own callback, which would deadlock if it
                    // held a lock while calling out.
                    ++called;
                    Corvane::BackendService::BackendInstance::ChecAndTryInit([&called] { ++called; });
                });
        });
    for (auto& thread : threads) thread.join();
    // 4 threads times 25 asks is 100 outer calls, each adding one nested call: 200. A lost
    // callback leaves the count short and the wait runs out.
    ASSERT_TRUE(TickUntilAnswered([&called] { return called == 2 * kThreads * kPerThread; }));
    EXPECT_TRUE(Corvane::BackendService::BackendInstance::HasInstance());
}

TEST_F(ServicesThreadsTest, TheLogTakesLinesFromAnyThread) {
    Corvane::Sdk::AnalyticsLog log(folder.File("analytics.jsonl"), true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 50; ++i) {
                // One batch per line, so batches of different threads open and close across each
                // other.
                Corvane::Sdk::AnalyticsLog::Batch batch(&log);
                log.Append("app_events", "E", {{"t", t}, {"i", i}});
            }
        });
    for (auto& thread : threads) thread.join();
    std::ifstream in(folder.File("analytics.jsonl"));
    int lines = 0;
    // Adds 1 only for a line that parses to an object. Two lines mixed together would fail to
    // parse and leave the total under 4 times 50. The log is still open here, so the lines must
    // already have reached the file.
    for (std::string line; std::getline(in, line);) lines += nlohmann::json::parse(line, nullptr, false).is_object();
    EXPECT_EQ(lines, 200);
}

}  // namespace
}  // namespace servicestest
