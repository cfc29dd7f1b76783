// One frame of 2000 shapes and 200 particles drawn through the offscreen backend at 1280 x 720.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kShapes = 2000;
constexpr int kParticles = 200;
constexpr ShapeKind kKinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse, ShapeKind::Capsule};

void BuildScene(Application& app) {
    Random::InitState(1);
    auto* cameraObject = app.CreateGameObject("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();

    for (int i = 0; i < kShapes; ++i) {
        auto* go = app.CreateGameObject("Shape");
        go->transform()->SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.8f, 4.8f), 0});
        go->transform()->SetRotation(Random::Range(0.0f, 90.0f));
        auto* shape = go->AddComponent<ShapeRenderer>();
        shape->kind = kKinds[i % 4];
        shape->size = {Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f)};
        shape->SetColor({Random::value(), Random::value(), Random::value(), 1});
        shape->SetSortingOrder(i % 7);
        if (i % 5 == 0) {
            shape->fill = ShapeFill::LinearGradient;
            shape->gradientTo = {0.2f, 0.2f, 0.8f, 1};
        }
    }

    auto* particles = app.CreateGameObject("Particles")->AddComponent<ParticleSystem>();
    particles->maxParticles = kParticles;
    particles->rateOverTime = 0;
    particles->bursts = {{0, kParticles}};
    particles->startLifetime = 1e6f;
    particles->startSpeed = {0.1f, 0.5f};
    particles->spreadAngle = 180;
    particles->startSize = {0.1f, 0.4f};
    particles->SetSortingOrder(10);
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application app;
    OffscreenRenderBackend backend({1280, 720});
    Graphics graphics(app, backend);
    BuildScene(app);
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) app.Tick(1.0f / 60.0f);
    state.counters["triangles"] = static_cast<double>(graphics.trianglesLastFrame());
}

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
