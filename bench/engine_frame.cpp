// Cost of one frame: 1000 objects with one updating behaviour each and 200 routines waiting on a timer.

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Behaviour {
public:
    void Update() override {
        auto p = transform()->localPosition();
        p.x += 0.01f;
        transform()->SetLocalPosition(p);
    }
};

class Waiter : public engine::Behaviour {};

engine::Routine WaitForever() {
    for (;;) co_await engine::WaitForSeconds{1000.0f};
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    for (int i = 0; i < 1000; ++i) engine::CreateGameObject("spinner")->AddComponent<Spinner>();
    for (int i = 0; i < 200; ++i) engine::CreateGameObject("waiter")->AddComponent<Waiter>()->StartRoutine(WaitForever());
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) app.Tick(1.0f / 60.0f);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
