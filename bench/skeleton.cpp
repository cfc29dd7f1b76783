// Cost of the fighters' skeletons in one frame: 8 fighter skeletons animated, posed and meshed, then the same
// with the skeleton renderers building their draw list (into the null backend).

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "framework/anim/SkeletonAssetLoader.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using engine::skeleton::SkeletonAnimation;
using engine::skeleton::SkeletonMesh;
using engine::skeleton::SkeletonRenderer;

// Eight fighters with mixed skins and animations; empty when the skeleton does not load.
std::vector<SkeletonAnimation*> AddFighters(bool withRenderers) {
    auto data = Corvane::Anim::SkeletonAssetLoader::Load("Skeletons/Fighter");
    if (!data) return {};
    const std::array<const char*, 4> animations = {"idle", "run", "basic_attack_01", "charge"};
    const std::array<const char*, 3> skins = {"default", "heavy", "slim"};
    std::vector<SkeletonAnimation*> fighters;
    for (int i = 0; i < 8; ++i) {
        auto* go = engine::CreateGameObject("fighter");
        go->transform()->SetPosition({static_cast<float>(i - 4), 0, 0});
        auto* s = go->AddComponent<SkeletonAnimation>();
        s->Initialize(data);
        s->zSpacing = -0.05f;
        s->skeleton()->SetSkin(skins[static_cast<std::size_t>(i) % skins.size()]);
        s->state()->defaultMix_ = 0.1f;
        s->state()->SetAnimation(0, animations[static_cast<std::size_t>(i) % animations.size()], true);
        if (withRenderers) go->AddComponent<SkeletonRenderer>();
        fighters.push_back(s);
    }
    return fighters;
}

void BM_EightFighterSkeletons(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    auto fighters = AddFighters(false);
    if (fighters.empty()) {
        state.SkipWithError("the fighter skeleton did not load");
        return;
    }
    // Every skeleton meshed in the render phase.
    std::vector<SkeletonMesh> meshes(fighters.size());
    auto render = app.AddFrameHook(engine::FramePhase::Render, [&] {
        for (std::size_t i = 0; i < fighters.size(); ++i) meshes[i].Build(*fighters[i]->skeleton(), fighters[i]->zSpacing);
    });
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(meshes.back().vertices_.data());
    }
}

void BM_EightFighterSkeletonsDrawn(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    engine::NullRenderBackend backend;
    engine::Graphics graphics(app, backend);  // screen size for the camera; draws nothing on this backend
    auto* camera = engine::CreateGameObject("camera")->AddComponent<engine::Camera>();
    auto fighters = AddFighters(true);
    if (fighters.empty()) {
        state.SkipWithError("the fighter skeleton did not load");
        return;
    }
    std::vector<SkeletonRenderer*> renderers;
    for (auto* f : fighters) renderers.push_back(f->gameObject()->GetComponent<SkeletonRenderer>());
    // What the render system does per camera, but into the null backend, which it would skip.
    engine::DrawList drawList(backend);
    auto render = app.AddFrameHook(engine::FramePhase::Render, [&] {
        engine::RenderContext context{drawList, camera->WorldToPixels()};
        for (auto* r : renderers) r->Draw(context);
        drawList.Flush();
    });
    app.Tick(1.0f / 60.0f);
    std::size_t before = drawList.trianglesDrawn();
    for (auto _ : state) app.Tick(1.0f / 60.0f);
    state.counters["triangles/frame"] =
        static_cast<double>(drawList.trianglesDrawn() - before) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_EightFighterSkeletons)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK(BM_EightFighterSkeletonsDrawn)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
