// Cost of a frame of fighting: two shipped fighters on the test floor exchanging combos, the player's by
// touch input and the computer's through its input record, their skeletons, physics and hit road included.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/FighterFloor.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPressEvery = 12;  // frames between presses of each side

// Refills a fighter before it could die; returns the damage it took since the last call.
int TakeDamageAndKeepAlive(BaseCharacter* f, int& lastHP) {
    int taken = lastHP - f->HP();
    if (f->HP() < f->maxHP() / 4) f->SetHP(f->maxHP());
    lastHP = f->HP();
    return taken;
}

void BM_TwoFightersExchangingCombos(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    testsupport::FighterFloor floor(app);
    floor.Start(floor.ShippedLevels({"Aren_1"}), floor.ShippedLevels({"Astra_1"}), -8, 8);
    if (!floor.player->Animator() || !floor.npc->Animator()) {
        state.SkipWithError("the fighters did not set up");
        return;
    }
    int frame = 0;
    int playerHP = floor.player->HP(), npcHP = floor.npc->HP();
    double dealt = 0;
    for (auto _ : state) {
        if (frame % kPressEvery == 0) floor.Tap("ATK");
        floor.NpcInput().attack = frame % kPressEvery == kPressEvery / 2;
        app.Tick(testsupport::FighterFloor::kFrameStep);
        dealt += TakeDamageAndKeepAlive(floor.player, playerHP) + TakeDamageAndKeepAlive(floor.npc, npcHP);
        ++frame;
    }
    // Both sides landing blows shows the exchange really runs.
    state.counters["damagePerFrame"] = benchmark::Counter(dealt / frame);
}

}  // namespace

BENCHMARK(BM_TwoFightersExchangingCombos)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
