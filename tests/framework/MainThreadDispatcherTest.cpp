/*
 * Checks that actions queued from any thread run on the main thread, in order, when a frame ticks.
 * Worker threads only enqueue; the test thread drains the queue through Tick, so plain variables
 * touched inside actions need no lock.
 */
#include "support/EngineFixture.h"

#include "framework/MainThreadDispatcher.h"

#include <thread>
#include <vector>

using Corvane::MainThreadDispatcher;

namespace {

using DispatcherThreadsTest = testsupport::EngineFixture;

TEST_F(DispatcherThreadsTest, ActionsFromOtherThreadsRunOnTheMainThreadInOrder) {
    // The dispatcher is created here, on the main thread, before any worker uses it.
    MainThreadDispatcher::I();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;  // touched only by actions, which run on the main thread
    bool allOnMain = true;
    constexpr int kThreads = 4, kPerThread = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &order, &allOnMain, mainThread] {
            for (int i = 0; i < kPerThread; ++i)
                MainThreadDispatcher::Enqueue([t, i, &order, &allOnMain, mainThread] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    // Packs thread and position into one number: action 7 of thread 3 is 3007,
                    // taken apart below by / 1000 and % 1000. This needs fewer than 1000 actions
                    // per thread.
                    order.push_back(t * 1000 + i);
                });
        });
    for (auto& th : threads) th.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the next drain";
    Tick();
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_TRUE(allOnMain);
    // Each thread's actions keep their enqueuing order.
    std::vector<int> last(kThreads, -1);
    for (int v : order) {
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

TEST_F(DispatcherThreadsTest, EnqueueDuringTheDrainRunsInTheSameDrain) {
    MainThreadDispatcher::I();
    std::vector<std::string> log;
    MainThreadDispatcher::Enqueue([&log] {
        log.push_back("outer");
        MainThreadDispatcher::Enqueue([&log] { log.push_back("inner"); });
    });
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(DispatcherThreadsTest, BackgroundEnqueueWhileFramesRun) {
    MainThreadDispatcher::I();
    std::atomic<int> enqueued{0};
    int ran = 0;
    std::thread producer([&] {
        for (int i = 0; i < 200; ++i) {
            MainThreadDispatcher::Enqueue([&ran] { ++ran; });
            ++enqueued;
        }
    });
    // The frame limit keeps a lost action from looping forever.
    for (int frame = 0; frame < 1000 && ran < 200; ++frame) Tick();
    producer.join();
    // Runs whatever was queued after the loop's last frame.
    Tick();
    EXPECT_EQ(ran, 200);
}

}  // namespace
