// Cost of special moves in a fight, between two shipped fighters on the test floor: four energy balls
// grinding the computer's fighter and eight multi-hit areas on it; and sixteen KI blasts, four homing shots
// and a firework volley in flight. Each against the same two fighters alone: the medians and their ratios
// are printed side by side.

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
#include "skills/BulletMoveBezierSkill.h"
#include "skills/Firework.h"
#include "skills/KiBlast.h"
#include "skills/SkillTemplates.h"
#include "support/FighterFloor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kBalls = 4;
constexpr int kAreas = 8;
constexpr int kBlasts = 16;
constexpr int kHomingShots = 4;
constexpr int kFireworks = 5;
constexpr float kBlastLanes = 85;  // over the fighters' root: above the shots' curves and the fireworks' leaps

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

// A skill of the player's made at a point facing the computer's fighter, set up, then started.
template <typename Skill, typename Setup>
Skill* SpawnSkill(testsupport::FighterFloor& floor, const char* path, engine::Vector3 at, Setup setup) {
    BaseCharacter* owner = floor.player;
    engine::Transform* copy = owner->effectSpam->SpawnPrefab(path);
    if (!copy) return nullptr;
    copy->SetPosition(at);
    auto* skill = copy->gameObject()->GetComponent<Skill>();
    setup(skill);
    skill->StartSkill(owner);
    return skill;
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
        return SpawnSkill<Skill>(floor_, path, floor_.Position(floor_.npc) - engine::Vector3{10, 0, 0}, setup);
    }

    testsupport::FighterFloor& floor_;
    std::array<engine::Ref<EnergyBall>, kBalls> balls_;
    std::array<engine::Ref<DelayMultiHitSkill>, kAreas> areas_;
};

// The player's projectiles kept in flight: homing shots and a new firework volley once the last one has
// burst, and blasts in lanes above them (a blast ends on any skill it meets, and one made again every frame
// would measure making blasts, not flying them).
class ProjectileLoad {
public:
    explicit ProjectileLoad(testsupport::FighterFloor& floor) : floor_(floor) {}

    void Refill() {
        engine::Vector3 front = floor_.Position(floor_.player) + engine::Vector3{10, 0, 0};
        for (std::size_t i = 0; i < blasts_.size(); ++i)
            if (!blasts_[i])
                blasts_[i] = SpawnSkill<KiBlast>(floor_, "Skills/KiBlast", front + engine::Vector3{0, kBlastLanes + 6.0f * static_cast<float>(i), 0},
                                                 [](KiBlast* b) { b->moveSpeed = 60; });
        for (std::size_t i = 0; i < homing_.size(); ++i)
            if (!homing_[i])
                homing_[i] = SpawnSkill<BulletMoveBezierSkill>(floor_, "Skills/BulletMoveBezierSkill",
                                                               front + engine::Vector3{0, 10.0f * static_cast<float>(i), 0}, [](auto*) {});
        bool volleyOver = std::none_of(fireworks_.begin(), fireworks_.end(), [](const auto& f) { return bool(f); });
        if (!volleyOver) return;
        for (auto& firework : fireworks_) firework = SpawnSkill<Firework>(floor_, "Skills/Firework", front, [](auto*) {});
    }

private:
    testsupport::FighterFloor& floor_;
    std::array<engine::Ref<KiBlast>, kBlasts> blasts_;
    std::array<engine::Ref<BulletMoveBezierSkill>, kHomingShots> homing_;
    std::array<engine::Ref<Firework>, kFireworks> fireworks_;
};

void KeepAlive(BaseCharacter* f) {
    if (f->HP() < f->maxHP() / 2) f->SetHP(f->maxHP());
}

enum class Load { None, BallsAndAreas, Projectiles };

void RunFrames(benchmark::State& state, Load kind) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    RegisterSkillTemplates();
    RegisterEffectTemplates();
    BuildCamera(app);
    // The match's HUD, which every hit reports to; without one each hit would search the scene for it.
    app.CreateGameObject("BattleMenu")->AddComponent<BattleMenu>();
    testsupport::FighterFloor floor(app);
    floor.Start(floor.ShippedLevels({"Aren_1"}), floor.ShippedLevels({"Astra_1"}), -20, 20);
    SkillLoad areas(floor);
    ProjectileLoad projectiles(floor);
    auto refill = [&] {
        if (kind == Load::BallsAndAreas) areas.Refill();
        if (kind == Load::Projectiles) projectiles.Refill();
    };
    for (int i = 0; i < 30; ++i) {  // past the set-up, with the skills in place
        refill();
        app.Tick(testsupport::FighterFloor::kFrameStep);
    }
    int dealt = 0;
    for (auto _ : state) {
        refill();
        int hp = floor.npc->HP();
        app.Tick(testsupport::FighterFloor::kFrameStep);
        dealt += hp - floor.npc->HP();
        KeepAlive(floor.npc);
        KeepAlive(floor.player);
    }
    // Damage shows the skills really hit.
    state.counters["damagePerFrame"] = benchmark::Counter(static_cast<double>(dealt) / static_cast<double>(state.iterations()));
}

void BM_TwoFightersAlone(benchmark::State& state) { RunFrames(state, Load::None); }
void BM_FourBallsAndEightAreasBetweenTwoFighters(benchmark::State& state) { RunFrames(state, Load::BallsAndAreas); }
void BM_SixteenBlastsFourHomingShotsAndAVolleyBetweenTwoFighters(benchmark::State& state) {
    RunFrames(state, Load::Projectiles);
}

// Keeps the median of each benchmark to print them side by side.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* loadedName, const char* what) const {
        auto alone = medians_.find("BM_TwoFightersAlone");
        auto loaded = medians_.find(loadedName);
        if (alone == medians_.end() || loaded == medians_.end() || alone->second <= 0) return;
        std::printf("median frame: fighters alone %.1f us, with %s %.1f us, ratio %.2f (aim under 2)\n", alone->second, what,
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
BENCHMARK(BM_SixteenBlastsFourHomingShotsAndAVolleyBetweenTwoFighters)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->DisplayAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_FourBallsAndEightAreasBetweenTwoFighters", "the balls and areas");
    reporter.PrintRatio("BM_SixteenBlastsFourHomingShotsAndAVolleyBetweenTwoFighters", "the projectiles");
    benchmark::Shutdown();
    return 0;
}
