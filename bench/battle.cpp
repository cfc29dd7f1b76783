// Cost of a frame of a whole match: the game's menu scene with the battle scene over it, a 2-against-2
// versus match from the versus screen to the result, the player's side steered by the test pilot and the
// computer's by its AI. Reports the median and the 99th percentile of the frame cost in microseconds.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/MatchDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
    engine::Log::SetConsoleEnabled(false);
    std::vector<double> frameMicros;
    bool finished = true;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application app;
        testsupport::MatchDriver driver(app);
        if (!driver.StartGame()) {
            state.SkipWithError("the game did not reach the main menu");
            return;
        }
        driver.PushVersus({0, 2}, {1, 4});
        state.ResumeTiming();
        for (int i = 0; i < kMaxFrames && !driver.ResultPushed(); ++i) {
            auto start = std::chrono::steady_clock::now();
            driver.Step();
            frameMicros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        finished = finished && driver.ResultPushed();
        state.PauseTiming();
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
