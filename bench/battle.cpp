// Cost of a frame of a whole match: the game's menu scene with the battle scene over it, a 2-against-2
// versus match from the versus screen to the result, the player's side steered by the test pilot and the
// computer's by its AI. Reports the median and the 99th percentile of the frame cost in microseconds.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/MatchDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMaxFrames = 60 * 60 * 5;  // five minutes of game time

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

void BM_WholeMatch(benchmark::State& state) {
    // Headless: no window and no sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetConsoleEnabled(false);
    std::vector<double> frameMicros;
    bool finished = true;
    // The whole match is timed, set-up included; the frames are timed one by one for the report.
    for (auto _ : state) {
        engine::Application app;
        testsupport::MatchDriver driver(app);
        if (!driver.StartGame()) {
            state.SkipWithError("the game did not reach the main menu");
            return;
        }
        driver.PushVersus({0, 2}, {1, 4});
        for (int i = 0; i < kMaxFrames && !driver.ResultPushed(); ++i) {
            auto start = std::chrono::steady_clock::now();
            driver.Step();
            frameMicros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        finished = finished && driver.ResultPushed();
    }
    if (!finished) state.SkipWithError("a match did not reach its result");
    double median = Percentile(frameMicros, 0.5), p99 = Percentile(frameMicros, 0.99);
    state.counters["frames"] = static_cast<double>(frameMicros.size());
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    std::printf("battle frame cost: median %.1f us, 99th percentile %.1f us over %zu frames\n", median, p99, frameMicros.size());
}

}  // namespace

BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
