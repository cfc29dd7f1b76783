// Cost of a frame of a whole match: the game's menu scene with the battle scene over it, a 2-against-2
// versus match from the versus screen to the result, the player's side steered by the test pilot and the
// computer's by its AI. Reports the median and the 99th percentile of the frame cost in microseconds, the
// same for two fighters alone on the test floor played before each match and the ratios between them, and the heap
// allocations of the frames of the fight itself (from the fighters' start to the first fighter out). A second match
// fields fighters whose ultimates are the scripted moves, a third rope, teleport and snow-throw fighters, each reported
// the same way beside its own reference.

#include "common/AllocationCounter.h"
#include "common/FighterExchange.h"
#include "common/Milestones.h"
#include "common/Runner.h"
#include "battle/BattleManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/CharacterInfo.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterUltimateSkillState.h"
#include "support/MatchDriver.h"
#include "support/UltimateCaller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kMaxFrames = 60 * 60 * 5;  // five minutes of game time
constexpr int kFighterFrames = 3000;

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

struct FrameCosts {
    double median = 0, p99 = 0;
    static FrameCosts Of(const std::vector<double>& micros) { return {Percentile(micros, 0.5), Percentile(micros, 0.99)}; }
};
FrameCosts gMatch, gFighters, gScripted, gScriptedFighters, gStrike, gStrikeFighters;

// The player's side and the computer's, as fighter ids; with `callUltimates` both sides are made to fire their
// ultimates now and then (outside the timed frames).
struct Rosters {
    std::array<int, 2> player, computer;
    bool callUltimates = false;
    bool computerSpecials = false;  // the computer fires its super attack and its ultimate in turn, often
};
constexpr Rosters kPlainRosters{{0, 2}, {1, 4}};
// Fighters whose first level's ultimate is a scripted move: the shield and thunder on the player's side, the
// time break and the globe dive on the computer's.
constexpr Rosters kScriptedRosters{{8, 5}, {25, 19}, true};
// The computer's side plays the special moves (the test pilot only punches and blocks): Crag and Orin Vale rope
// their opponent in and strike from a vanish. The player has Lyss and Aurora Vale.
constexpr Rosters kStrikeRosters{{36, 39}, {23, 18}, false, true};
constexpr int kSpecialEvery = 120;  // frames

// The computer's AI picks its special moves rarely; here an idle computer fighter fires them in turn, paid for.
void FireComputerSpecial(int frame, int& lastFired, bool& ultimateNext) {
    if (frame - lastFired < kSpecialEvery) return;
    BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::I() : nullptr;
    BaseCharacter* fighter = battle && battle->NPCInfo ? battle->NPCInfo->CurrentCharacter() : nullptr;
    CharacterInfo* level = fighter && !fighter->isDead() ? fighter->currentPowerData() : nullptr;
    if (!level || fighter->stateID() != StateID::IdleStateID) return;
    if (ultimateNext && fighter->KI() < level->ultimateMoveData.kiCost) fighter->SetKI(level->ultimateMoveData.kiCost);
    fighter->ChangeState(ultimateNext ? static_cast<BasicState*>(fighter->ultimateSkillState) : fighter->superSkillState);
    ultimateNext = !ultimateNext;
    lastFired = frame;
}

template <typename Step>
double TimeMicros(Step&& step) {
    auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void Headless() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetConsoleEnabled(false);
}

// Two fighters on the test floor for a while: the reference frames.
bool PlayFighters(std::vector<double>& frameMicros) {
    engine::Application app;
    benchsupport::FighterExchange exchange(app);
    if (!exchange.Ready()) return false;
    for (int i = 0; i < kFighterFrames; ++i) frameMicros.push_back(TimeMicros([&] { exchange.Step(); }));
    return true;
}

// The whole match; the frames of the fight itself also count their allocations.
bool PlayMatch(const Rosters& rosters, std::vector<double>& frameMicros, std::vector<double>& fightAllocations) {
    engine::Application app;
    testsupport::MatchDriver driver(app);
    if (!driver.StartGame()) return false;
    driver.PushVersus(rosters.player, rosters.computer);
    testsupport::UltimateCaller caller;
    int lastFired = 0;
    bool ultimateNext = true;
    for (int i = 0; i < kMaxFrames && !driver.ResultPushed(); ++i) {
        if (rosters.callUltimates) caller.Step();
        if (rosters.computerSpecials) FireComputerSpecial(i, lastFired, ultimateNext);
        bool fighting = benchsupport::Seen(driver, "fighters started") && !benchsupport::Seen(driver, "a winner");
        auto allocationsBefore = benchsupport::AllocationCount();
        frameMicros.push_back(TimeMicros([&] { driver.Step(); }));
        if (fighting) fightAllocations.push_back(static_cast<double>(benchsupport::AllocationCount() - allocationsBefore));
    }
    return driver.ResultPushed();
}

// Each iteration plays the fighters alone and then the match, so both see the same load of the machine.
void PlayMatches(benchmark::State& state, const Rosters& rosters, FrameCosts& match, FrameCosts& fighters) {
    Headless();
    std::vector<double> frameMicros, fighterMicros, fightAllocations;
    for (auto _ : state) {
        if (!PlayFighters(fighterMicros)) {
            state.SkipWithError("the fighters did not set up");
            return;
        }
        if (!PlayMatch(rosters, frameMicros, fightAllocations)) {
            state.SkipWithError("the match did not reach its result");
            return;
        }
    }
    match = FrameCosts::Of(frameMicros);
    fighters = FrameCosts::Of(fighterMicros);
    double meanAllocations = fightAllocations.empty() ? 0
        : std::accumulate(fightAllocations.begin(), fightAllocations.end(), 0.0) / static_cast<double>(fightAllocations.size());
    state.counters["frames"] = static_cast<double>(frameMicros.size());
    state.counters["median_us"] = match.median;
    state.counters["p99_us"] = match.p99;
    state.counters["fighters_median_us"] = fighters.median;
    state.counters["fighters_p99_us"] = fighters.p99;
    state.counters["fight_allocs_median"] = Percentile(fightAllocations, 0.5);
    state.counters["fight_allocs_mean"] = meanAllocations;
    std::printf("battle frame cost: median %.1f us, 99th percentile %.1f us over %zu frames\n", match.median, match.p99,
                frameMicros.size());
    std::printf("two fighters alone: median %.1f us, 99th percentile %.1f us over %zu frames\n", fighters.median, fighters.p99,
                fighterMicros.size());
    std::printf("allocations per fight frame: median %.0f, mean %.2f, most %.0f over %zu frames\n", Percentile(fightAllocations, 0.5),
                meanAllocations, Percentile(fightAllocations, 1.0), fightAllocations.size());
}

void BM_WholeMatch(benchmark::State& state) { PlayMatches(state, kPlainRosters, gMatch, gFighters); }
void BM_ScriptedMovesMatch(benchmark::State& state) { PlayMatches(state, kScriptedRosters, gScripted, gScriptedFighters); }
void BM_StrikeMatch(benchmark::State& state) { PlayMatches(state, kStrikeRosters, gStrike, gStrikeFighters); }

void Ratios(const char* what, const FrameCosts& match, const FrameCosts& fighters) {
    if (fighters.median <= 0 || match.median <= 0) return;
    std::printf("%s against two fighters alone: median %.1f / %.1f us = %.2f times, 99th percentile %.1f / %.1f us = %.2f times\n",
                what, match.median, fighters.median, match.median / fighters.median, match.p99, fighters.p99, match.p99 / fighters.p99);
}

}  // namespace

BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriptedMovesMatch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StrikeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (!benchsupport::RunBenchmarks(argc, argv)) return 1;
    Ratios("fight frame", gMatch, gFighters);
    Ratios("scripted ultimates' fight frame", gScripted, gScriptedFighters);
    Ratios("rope and teleport match frame", gStrike, gStrikeFighters);
    return 0;
}
