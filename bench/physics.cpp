// Cost of the physics queries of one frame: 1000 colliders, a tenth of them moving, and 200 box casts.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kColliders = 1000;
constexpr int kCastsPerFrame = 200;

// Grid of 50 per row, 40 units apart: i = 123 lands at (920, 80). The shapes below are all
// narrower than 40, so neighbours start without overlap.
engine::Vector2 Spot(int i) { return {static_cast<float>(i % 50) * 40.0f, static_cast<float>(i / 50) * 40.0f}; }

void AddCollider(int i) {
    engine::GameObject* o = engine::CreateGameObject("collider");
    o->transform()->SetPosition(Spot(i));
    switch (i % 3) {
        case 0: o->AddComponent<engine::BoxCollider2D>()->SetSize({20, 30}); break;
        case 1: o->AddComponent<engine::CircleCollider2D>()->SetRadius(10); break;
        default: o->AddComponent<engine::CapsuleCollider2D>()->SetSize({15, 35}); break;
    }
}

// The scene is built before the timed loop, and no Tick runs inside it, so the measured time is
// that of the moves and casts alone.
void BM_PhysicsFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    for (int i = 0; i < kColliders; ++i) AddCollider(i);
    std::vector<engine::Transform*> movers;
    for (auto* c : app.FindObjectsOfType<engine::Collider2D>())
        if (movers.size() < kColliders / 10) movers.push_back(c->transform());
    std::vector<engine::RaycastHit2D> hits;
    float phase = 0;
    for (auto _ : state) {
        // Phase cycles through 22 values, 0 to 10.5. Eleven of them move right and eleven left, so
        // the movers return to their start each cycle instead of drifting off the grid.
        phase = phase > 10 ? 0 : phase + 0.5f;
        for (engine::Transform* t : movers) t->Translate({phase > 5 ? -1.0f : 1.0f, 0});
        for (int i = 0; i < kCastsPerFrame; ++i) {
            // 7 shares no factor with 1000, so the 200 casts start from different spots spread
            // over the grid.
            engine::Vector2 at = Spot((i * 7) % kColliders) + engine::Vector2{phase, 5};
            // Even casts test a tilted box in place; odd ones sweep 60 units, past the 40-unit
            // column spacing.
            if (i % 2 == 0)
                engine::Physics2D::BoxCastNonAlloc(at, {25, 25}, 15, {}, 0, engine::Physics2D::AllLayers, hits);
            else
                engine::Physics2D::BoxCastNonAlloc(at, {10, 10}, 0, {1, 0}, 60, engine::Physics2D::AllLayers, hits);
            benchmark::DoNotOptimize(hits.data());
        }
    }
}

}  // namespace

BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
