// Cost of one frame of the object model: N objects with one updating behaviour each, in chains of D (each
// object the child of the one before, so D = 1 is flat), and 200 routines waiting on a timer. Run over
// N = 1000 to 64000 and D = 1 to 16; prints the cost per object at each size and its ratio to the cost per
// object at 1000 objects of the same depth, measured in the same run.

#include "common/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWaiters = 200;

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

void BuildChains(int objects, int depth) {
    engine::Transform* parent = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % depth == 0) parent = nullptr;
        engine::GameObject* o = engine::CreateGameObject("spinner", parent);
        o->AddComponent<Spinner>();
        parent = o->transform();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int objects = static_cast<int>(state.range(0)), depth = static_cast<int>(state.range(1));
    engine::Application app;
    BuildChains(objects, depth);
    for (int i = 0; i < kWaiters; ++i) engine::CreateGameObject("waiter")->AddComponent<Waiter>()->StartRoutine(WaitForever());
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) app.Tick(1.0f / 60.0f);
    // Seconds per object per frame.
    state.counters["per_object"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Nanoseconds per object by (depth, objects), for the closing table.
std::map<std::pair<long, long>, double> gPerObject;

class PerObjectReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            auto counter = run.counters.find("per_object");
            if (counter == run.counters.end()) continue;
            auto [objects, depth] = Args(run.benchmark_name());
            gPerObject[{depth, objects}] = counter->second.value * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    // "BM_EngineFrame/64000/16" -> {64000, 16}
    static std::pair<long, long> Args(const std::string& name) {
        long objects = 0, depth = 0;
        std::sscanf(name.c_str(), "BM_EngineFrame/%ld/%ld", &objects, &depth);
        return {objects, depth};
    }
};

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->ArgsProduct({{1000, 4000, 16000, 64000}, {1, 4, 16}});

int main(int argc, char** argv) {
    PerObjectReporter reporter;
    if (!benchsupport::RunBenchmarks(argc, argv, &reporter)) return 1;
    for (const auto& [key, nanos] : gPerObject) {
        auto base = gPerObject.find({key.first, 1000});
        if (base == gPerObject.end() || base->second <= 0) continue;
        std::printf("depth %2ld, %6ld objects: %6.1f ns per object, %.2f times the cost per object at 1000\n", key.first, key.second,
                    nanos, nanos / base->second);
    }
    return 0;
}
