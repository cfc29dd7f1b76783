// Cost of one usage event: routed to the three analytics back-ends with the file log on (three JSON lines,
// one flush), beside one plain append of the same event's JSON line to a file, measured in the same run.
// Prints both medians per event and their ratio.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Utility.h"
#include "services/BackendInstance.h"
#include "services/ServiceSettings.h"
#include "services/TrackingManager.h"
#include "services/sdk/AnalyticsLog.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Does its own sampling inside a single benchmark iteration: each of the 31 batches times 2000
// tracked events and then 2000 plain appends, and each timing becomes one per-event sample. The
// data folder, caches and settings are prepared before the Application and GameTracking exist, and
// frames are ticked until the backend instance appears. The medians go to the counters and the
// printed line, and the temporary folder is removed last.
constexpr int kBatches = 31;
constexpr int kEventsPerBatch = 2000;

double Median(std::vector<double> values) {
    // Sorts its own copy; 31 samples give index 15, the middle.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename F>
double NanosPerEvent(F&& once) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kEventsPerBatch; ++i) once(i);
    // One clock reading at each end keeps the timer's cost out of single events: 3 ms for a batch
    // comes to 1500 ns each.
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kEventsPerBatch;
}

void BM_EventToThreeBackends(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "kiclash-bench-XXXXXX").string();
    std::filesystem::path folder = mkdtemp(pattern.data());
    setenv("KICLASH_DATA_DIR", folder.c_str(), 1);
    Corvane::Utility::ClearCaches();
    Corvane::ServiceSettings::Current().attributionKey = "BenchAttributionKey01";
    Corvane::ServiceSettings::Current().analyticsLog = true;

    std::vector<double> routed, plain;
    for (auto _ : state) {
        engine::Application app;
        Corvane::MainThreadDispatcher::I();
        auto* tracking = engine::CreateGameObject("GameTracking")->AddComponent<GameTracking>();
        // The backend's analytics start once the local start gate answers from its thread.
        for (int i = 0; i < 2000 && !Corvane::BackendService::BackendInstance::HasInstance(); ++i) {
            // Ticks and 1 ms sleeps alternate, giving the other thread time to answer; after 2000
            // rounds the run goes on regardless.
            app.Tick(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        app.Tick(3, 1.0f / 60.0f);

        const Corvane::Analytics::Params params{{"progress", 30}, {"mode", "STORY"}};
        // Built once outside the timing, so the plain side pays only for the write and flush.
        const std::string line = Corvane::Sdk::AnalyticsLog::Line("app_events", "STORY_MODE_30", params);
        std::FILE* reference = std::fopen((folder / "reference.jsonl").c_str(), "a");
        for (int batch = 0; batch < kBatches; ++batch) {
            routed.push_back(NanosPerEvent([&](int) { tracking->TrackEvent("STORY_MODE_30", params); }));
            plain.push_back(NanosPerEvent([&](int) {
                std::fwrite(line.data(), 1, line.size(), reference);
                // Without a flush per event, stdio would gather many lines into one write and make
                // the plain side look cheaper.
                std::fflush(reference);
            }));
            std::filesystem::remove(folder / "analytics.jsonl.1");
        }
        std::fclose(reference);
    }
    double routedMedian = Median(routed), plainMedian = Median(plain);
    state.counters["routed_ns"] = routedMedian;
    state.counters["plain_ns"] = plainMedian;
    state.counters["ratio"] = routedMedian / plainMedian;
    std::printf("one event to three back-ends: median %.0f ns; plain append of its line: median %.0f ns; ratio %.2f\n", routedMedian,
                plainMedian, routedMedian / plainMedian);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

// The framework's time covers the whole iteration, start-up wait included; the per-event figures
// are in the counters.
BENCHMARK(BM_EventToThreeBackends)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
