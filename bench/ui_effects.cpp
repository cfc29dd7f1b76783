// One frame of a menu canvas with 100 held buttons grown, 20 pulsing badges and 10 flashing buttons, drawn
// through the offscreen backend, beside a frame of the same canvas with the effects off, in the same run one
// after the other. Prints both median frames in microseconds and the median of the rounds' ratios. Most of
// the difference is drawing: a grown button covers a third more pixels.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/UIButtonScaleOnTouch.h"
#include "framework/ui/UiLayout.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr engine::PixelSize kScreen{1280, 720};
constexpr int kHeldButtons = 100, kBadges = 20, kFlashes = 10;
constexpr int kWarmFrames = 60, kTimedFrames = 120;
constexpr float kStep = 1.0f / 60.0f;

// The kit's pieces, placed on one grid; with the effects off each carries none of its behaviours.
json Canvas(bool effects) {
    json off = effects ? json{{"sound", nullptr}} : json{{"sound", nullptr}, {"scaleOnTouch", nullptr}, {"pulse", nullptr}, {"badge", nullptr}, {"flash", nullptr}};
    json pieces = json::array();
    auto place = [&](const char* part, int count, json more = json::object()) {
        for (int i = 0; i < count; ++i) {
            json piece{{"name", std::string(part) + std::to_string(i)}, {"use", part}, {"size", {150, 60}}, {"behaviours", off}};
            piece.update(more);
            pieces.push_back(piece);
        }
    };
    place("Button", kHeldButtons, {{"set", {{"Label", {{"text", "GO"}, {"fontSize", 30}}}}}});
    place("Badge", kBadges, {{"anchor", {0.5, 0.5}}, {"set", {{"Count", {{"text", "3"}}}}}});
    place("FlashButton", kFlashes, {{"behaviours", effects ? json{{"sound", nullptr}, {"flash", {{"interval", 1}, {"delay", 0}}}} : off},
                                    {"set", {{"Label", {{"text", "PLAY"}, {"fontSize", 30}}}}}});
    return {{"root",
             {{"name", "Screen"},
              {"stretch", true},
              {"children", {{{"name", "Grid"}, {"kind", "layout"}, {"layout", "grid"}, {"stretch", true}, {"cellSize", {160, 70}},
                             {"spacing", {8, 8}}, {"columns", 11}, {"children", pieces}}}}}}};
}

// The median frame of a fresh canvas, after a warm-up, with every growing button held down.
double MedianFrame(bool effects) {
    engine::Application app;
    engine::OffscreenRenderBackend backend(kScreen);
    engine::Graphics graphics(app, backend);
    engine::ScriptedInputSource silent;
    engine::InputSystem input(app, &silent);
    engine::ui::UiSystem ui(graphics, input);
    auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    Corvane::UI::UiLayout::Build(Canvas(effects), "BenchEffects", canvas->transform());
    for (auto* grow : app.FindObjectsOfType<Corvane::UI::UIButtonScaleOnTouch>()) grow->OnPointerDown({});
    for (int i = 0; i < kWarmFrames; ++i) app.Tick(kStep);
    std::vector<double> frames;
    for (int i = 0; i < kTimedFrames; ++i) {
        auto start = std::chrono::steady_clock::now();
        app.Tick(kStep);
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    return frames[frames.size() / 2];
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each round measures both canvases back to back, so the ratio is taken per round: the machine's load
// changes between rounds more than within one.
void BM_UiEffects(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::vector<double> on, off, ratios;
    for (auto _ : state) {
        off.push_back(MedianFrame(false));
        on.push_back(MedianFrame(true));
        if (off.back() > 0) ratios.push_back(on.back() / off.back());
    }
    double onMedian = Median(on), offMedian = Median(off);
    double ratio = Median(ratios);
    state.counters["effects_us"] = onMedian;
    state.counters["plain_us"] = offMedian;
    state.counters["ratio"] = ratio;
    std::printf("Menu canvas (%d held buttons, %d badges, %d flashes): effects on median %.1f us, off median %.1f us, ratio %.2f\n",
                kHeldButtons, kBadges, kFlashes, onMedian, offMedian, ratio);
}

}  // namespace

BENCHMARK(BM_UiEffects)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_MAIN();
