// kiclash: starts the game in a window, or headless for smoke runs and screenshots.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameScenes.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

std::atomic<bool> gStopRequested{false};
void OnSignal(int) { gStopRequested = true; }

struct Options {
    bool headless = false;
    std::optional<long> frames;
};

void PrintUsage() {
    std::printf("usage: kiclash [--headless] [--frames N]\n"
                "  --headless   run without a window or sound device\n"
                "  --frames N   stop after N frames\n");
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end || n < 0) return std::nullopt;
            o.frames = n;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (!options->headless) {
        engine::Log::Info("No window backend in this build: running headless");
        options->headless = true;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Application app;
    RegisterGameScenes();
    engine::SceneManager::LoadScene(kMenuSceneIndex);

    constexpr float kHeadlessStep = 1.0f / 60.0f;
    long frame = 0;
    while (!app.QuitRequested() && !gStopRequested && (!options->frames || frame < *options->frames)) {
        app.Tick(kHeadlessStep);
        ++frame;
    }
    app.NotifyQuit();
    engine::Log::Info("Stopped after {} frames", frame);
    return 0;
}
