// One frame of 2000 shapes and 200 particles drawn through the offscreen backend at 1280 x 720, and one
// frame of the real game's fight (the battle scene over the menu scene, the HUD on top) drawn the same way;
// prints the ratio of the fight frame to the synthetic scene measured in the same run.

#include "common/Milestones.h"
#include "common/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/UiSystem.h"
#include "support/MatchDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kShapes = 2000;
constexpr int kFightFramesIn = 240;  // after the fighters start: both are on the floor and trading blows
constexpr engine::PixelSize kScreen{1280, 720};

// Each repetition's time per frame, per benchmark, for the ratio.
std::vector<double> gSyntheticMicros, gFightMicros;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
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
        shape->kind_ = kKinds[i % 4];
        shape->size_ = {Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f)};
        shape->SetColor({Random::value(), Random::value(), Random::value(), 1});
        shape->SetSortingOrder(i % 7);
        if (i % 5 == 0) {
            shape->fill_ = ShapeFill::LinearGradient;
            shape->gradientTo_ = {0.2f, 0.2f, 0.8f, 1};
        }
    }

    auto* particles = app.CreateGameObject("Particles")->AddComponent<ParticleSystem>();
    particles->maxParticles_ = kParticles;
    particles->rateOverTime_ = 0;
    particles->bursts_ = {{0, kParticles}};
    particles->startLifetime_ = 1e6f;
    particles->startSpeed_ = {0.1f, 0.5f};
    particles->spreadAngle_ = 180;
    particles->startSize_ = {0.1f, 0.4f};
    particles->SetSortingOrder(10);
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application app;
    OffscreenRenderBackend backend(kScreen);
    Graphics graphics(app, backend);
    BuildScene(app);
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) app.Tick(1.0f / 60.0f);
    state.counters["triangles"] = static_cast<double>(graphics.trianglesLastFrame());
}

// The match runs headless up to a frame of the fight; that frame is then drawn again and again through an
// offscreen backend with its own render system and UI drawing, the game standing still.
void BM_FightFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetConsoleEnabled(false);
    Application app;
    testsupport::MatchDriver driver(app);
    if (!driver.StartGame()) {
        state.SkipWithError("the game did not reach the main menu");
        return;
    }
    driver.PushVersus({0, 2}, {1, 4});
    for (int i = 0; i < 60 * 60 && !benchsupport::Seen(driver, "fighters started"); ++i) driver.Step();
    for (int i = 0; i < kFightFramesIn; ++i) driver.Step();
    if (!benchsupport::Seen(driver, "fighters started") || benchsupport::Seen(driver, "a winner")) {
        state.SkipWithError("the match was not in its fight");
        return;
    }
    OffscreenRenderBackend backend(kScreen);
    Graphics graphics(app, backend);
    ScriptedInputSource silent;
    InputSystem input(app, &silent);
    ui::UiSystem ui(graphics, input);
    graphics.RenderFrame();
    for (auto _ : state) graphics.RenderFrame();
    state.counters["triangles"] = static_cast<double>(graphics.trianglesLastFrame());
    if (const char* file = std::getenv("KICLASH_FIGHT_FRAME_PNG")) backend.SavePng(file);
}

// Google Benchmark reports per run; the ratio needs the two means of this run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            double micros = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1000.0 : 1.0);
            if (run.benchmark_name().starts_with("BM_RenderFrame")) gSyntheticMicros.push_back(micros);
            if (run.benchmark_name().starts_with("BM_FightFrame")) gFightMicros.push_back(micros);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    if (!benchsupport::RunBenchmarks(argc, argv, &reporter)) return 1;
    double synthetic = Median(gSyntheticMicros), fight = Median(gFightMicros);
    if (synthetic > 0 && fight > 0)
        std::printf("fight frame against the synthetic scene (medians of the repetitions): %.0f / %.0f us = %.2f times\n", fight,
                    synthetic, fight / synthetic);
    return 0;
}
