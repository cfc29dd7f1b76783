// Cost of a frame of fighting: two shipped fighters on the test floor exchanging combos, the player's by
// touch input and the computer's through its input record, their skeletons, physics and hit road included.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "common/FighterExchange.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TwoFightersExchangingCombos(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    benchsupport::FighterExchange exchange(app);
    if (!exchange.Ready()) {
        state.SkipWithError("the fighters did not set up");
        return;
    }
    for (auto _ : state) exchange.Step();
    state.counters["damagePerFrame"] = benchmark::Counter(exchange.DamagePerFrame());
}

}  // namespace

BENCHMARK(BM_TwoFightersExchangingCombos)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
