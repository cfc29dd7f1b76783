// Cost of special moves in a fight: four energy balls grinding the computer's fighter and eight multi-hit
// areas on it, between two shipped fighters on the test floor, against the same two fighters alone. The
// medians of both and their ratio are printed side by side.

#include "battle/BattleCamera.h"
#include "battle/BattleMenu.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "fighters/FighterEffectSpam.h"
#include "skills/CameraShake.h"
#include "skills/DelayMultiHitSkill.h"
#include "skills/EffectTemplates.h"
#include "skills/EnergyBall.h"
#include "skills/SkillTemplates.h"
#include "support/FighterFloor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kBalls = 4;
constexpr int kAreas = 8;

void BuildCamera(engine::Application& app) {
    engine::GameObject* rig = app.CreateGameObject("BattleCamera");
    rig->transform()->SetPosition({0, 30, -30});
    engine::GameObject* view = app.CreateGameObject("Main Camera", rig->transform());
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>();
    app.CreateGameObject("Shake", rig->transform())->AddComponent<CameraShake>();
    using Floor = testsupport::FighterFloor;
    rig->AddComponent<BattleCamera>()->Init({0, 130, Floor::kLeftWall, Floor::kRightWall, -60});
}

// The player's skills kept on the computer's fighter: a ball that never runs out of normal hits stays
// grinding, and an area that has gone is made again.
class SkillLoad {
public:
    explicit SkillLoad(testsupport::FighterFloor& floor) : floor_(floor) {}

    void Refill() {
        for (auto& ball : balls_)
            if (!ball) ball = Spawn<EnergyBall>("Skills/EnergyBall", [](EnergyBall* b) { b->MaxNormalHit = 1 << 30; });
        for (auto& area : areas_)
            if (!area) area = Spawn<DelayMultiHitSkill>("Skills/DelayMultiHitSkill", [](DelayMultiHitSkill* a) {
                a->HitCheckTime = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.5f};
            });
    }

private:
    template <typename Skill, typename Setup>
    Skill* Spawn(const char* path, Setup setup) {
        BaseCharacter* owner = floor_.player;
        engine::Transform* copy = owner->effectSpam->SpawnPrefab(path);
        if (!copy) return nullptr;
        copy->SetPosition(floor_.Position(floor_.npc) - engine::Vector3{10, 0, 0});
        auto* skill = copy->gameObject()->GetComponent<Skill>();
        setup(skill);
        skill->StartSkill(owner);
        return skill;
    }

    testsupport::FighterFloor& floor_;
    std::array<engine::Ref<EnergyBall>, kBalls> balls_;
    std::array<engine::Ref<DelayMultiHitSkill>, kAreas> areas_;
};

void KeepAlive(BaseCharacter* f) {
    if (f->HP() < f->maxHP() / 2) f->SetHP(f->maxHP());
}

void RunFrames(benchmark::State& state, bool withSkills) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    RegisterSkillTemplates();
    RegisterEffectTemplates();
    BuildCamera(app);
    // The match's HUD, which every hit reports to; without one each hit would search the scene for it.
    app.CreateGameObject("BattleMenu")->AddComponent<BattleMenu>();
    testsupport::FighterFloor floor(app);
    floor.Start(floor.ShippedLevels({"Aren_1"}), floor.ShippedLevels({"Astra_1"}), -20, 20);
    SkillLoad load(floor);
    for (int i = 0; i < 30; ++i) {  // past the set-up, with the skills in place
        if (withSkills) load.Refill();
        app.Tick(testsupport::FighterFloor::kFrameStep);
    }
    int dealt = 0;
    for (auto _ : state) {
        if (withSkills) load.Refill();
        int hp = floor.npc->HP();
        app.Tick(testsupport::FighterFloor::kFrameStep);
        dealt += hp - floor.npc->HP();
        KeepAlive(floor.npc);
        KeepAlive(floor.player);
    }
    // Damage shows the skills really hit.
    state.counters["damagePerFrame"] = benchmark::Counter(static_cast<double>(dealt) / static_cast<double>(state.iterations()));
}

void BM_TwoFightersAlone(benchmark::State& state) { RunFrames(state, false); }
void BM_FourBallsAndEightAreasBetweenTwoFighters(benchmark::State& state) { RunFrames(state, true); }

// Keeps the median of each benchmark to print them side by side.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio() const {
        auto alone = medians_.find("BM_TwoFightersAlone");
        auto loaded = medians_.find("BM_FourBallsAndEightAreasBetweenTwoFighters");
        if (alone == medians_.end() || loaded == medians_.end() || alone->second <= 0) return;
        std::printf("median frame: fighters alone %.1f us, with the skills %.1f us, ratio %.2f (aim under 2)\n", alone->second,
                    loaded->second, loaded->second / alone->second);
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

BENCHMARK(BM_TwoFightersAlone)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK(BM_FourBallsAndEightAreasBetweenTwoFighters)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->DisplayAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
