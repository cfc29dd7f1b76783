// Cost of the fighters' skeletons in one frame: 8 fighter skeletons animated, posed and meshed.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "framework/anim/SkeletonAssetLoader.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using engine::skeleton::SkeletonAnimation;
using engine::skeleton::SkeletonMesh;

void BM_EightFighterSkeletons(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    auto data = Corvane::Anim::SkeletonAssetLoader::Load("Skeletons/Fighter");
    if (!data) {
        state.SkipWithError("the fighter skeleton did not load");
        return;
    }
    const std::array<const char*, 4> animations = {"idle", "run", "basic_attack_01", "charge"};
    const std::array<const char*, 3> skins = {"default", "heavy", "slim"};
    std::vector<SkeletonAnimation*> fighters;
    for (int i = 0; i < 8; ++i) {
        auto* s = engine::CreateGameObject("fighter")->AddComponent<SkeletonAnimation>();
        s->Initialize(data);
        s->skeleton()->SetSkin(skins[static_cast<std::size_t>(i) % skins.size()]);
        s->state()->defaultMix = 0.1f;
        s->state()->SetAnimation(0, animations[static_cast<std::size_t>(i) % animations.size()], true);
        fighters.push_back(s);
    }
    // Stands in for the mesh renderer: every skeleton is meshed in the render phase.
    std::vector<SkeletonMesh> meshes(fighters.size());
    auto render = app.AddFrameHook(engine::FramePhase::Render, [&] {
        for (std::size_t i = 0; i < fighters.size(); ++i) meshes[i].Build(*fighters[i]->skeleton(), fighters[i]->zSpacing);
    });
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(meshes.back().vertices.data());
    }
}

}  // namespace

BENCHMARK(BM_EightFighterSkeletons)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
