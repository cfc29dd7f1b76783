// kiclash: starts the game in a window, or headless for smoke runs and screenshots.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/input/TouchControls.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/WindowRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/GameIdentity.h"
#include "game/GameScenes.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace {

// Polled by FramesLeft before each frame, so Ctrl+C ends the loop between two ticks and the normal
// shutdown still runs. The handler does nothing but set the flag, because very little else is
// allowed inside a signal handler.
std::atomic<bool> gStopRequested{false};
void OnSignal(int) { gStopRequested = true; }

constexpr engine::PixelSize kScreenSize{1280, 720};
// Headless ticks ignore the clock, so a frame number is also a fixed game time: frame 120 begins
// after exactly 120 steps, two seconds of play, however fast the machine is.
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr double kPacedFrameSeconds = 1.0 / 60.0;
// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::optional<std::string> screenshot;
    // A tap in screen pixels (origin bottom-left) at a frame.
    struct Tap {
        engine::Vector2 at;
        long frame = 0;
    };
    std::vector<Tap> taps;  // in the order given; each presses at its frame and lifts a frame later
};

void PrintUsage() {
    std::printf("usage: kiclash [--headless] [--frames N] [--screenshot FILE] [--tap X,Y@N]\n"
                "  --headless          run without a window or sound device\n"
                "  --frames N          stop after N frames\n"
                "  --screenshot FILE   with --headless: write the last frame (1280 x 720) to FILE as PNG\n"
                "  --tap X,Y@N         with --headless: tap the screen at pixel X,Y (from the bottom left) at frame N;\n"
                "                      may be given more than once\n");
}

// strtol leaves end at the first character it could not use, so "12x" is refused, and so is "-3".
// Zero is accepted and means that no tick runs at all.
std::optional<long> FrameNumber(const char* text) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (!end || *end || n < 0) return std::nullopt;
    return n;
}

std::optional<Options::Tap> ParseTap(const char* text) {
    float x = 0, y = 0;
    long frame = 0;
    char tail = 0;
    // The extra %c catches leftovers: "640,360@30" fills three fields and passes, while
    // "640,360@30x" fills four and is refused.
    if (std::sscanf(text, "%f,%f@%ld%c", &x, &y, &frame, &tail) != 3 || frame < 0) return std::nullopt;
    return Options::Tap{{x, y}, frame};
}

// Returns nothing on the first argument it cannot use, which main answers with the usage text. A
// flag that needs a value but comes last fails its own test and so ends in the final else.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            o.frames = FrameNumber(argv[++i]);
            if (!o.frames) return std::nullopt;
        } else if (arg == "--tap" && i + 1 < argc) {
            std::optional<Options::Tap> tap = ParseTap(argv[++i]);
            if (!tap) return std::nullopt;
            o.taps.push_back(*tap);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    // Only RunHeadless acts on taps and screenshots, so asking for them with a window is refused
    // instead of being silently ignored.
    if ((o.screenshot || !o.taps.empty()) && !o.headless) return std::nullopt;
    return o;
}

// The frame argument is also the number of ticks already done: with --frames 3 the loop runs
// frames 0, 1 and 2. Without a count only a quit or a signal ends it.
bool FramesLeft(const engine::Application& app, const Options& options, long frame) {
    return !app.QuitRequested() && !gStopRequested && (!options.frames || frame < *options.frames);
}

bool IsLastFrame(const Options& options, long frame) { return options.frames && frame + 1 == *options.frames; }

// Fixed steps, no display or sound device; the offscreen backend only when a screenshot is wanted.
int RunHeadless(engine::Application& app, const Options& options) {
    engine::NullRenderBackend nothing(kScreenSize);
    // Both backends are declared before graphics, which is built on one of them. Locals are
    // destroyed in reverse order, so the backend outlives its user.
    std::unique_ptr<engine::OffscreenRenderBackend> offscreen;
    if (options.screenshot) offscreen = std::make_unique<engine::OffscreenRenderBackend>(kScreenSize);
    engine::Graphics graphics(app, offscreen ? static_cast<engine::RenderBackend&>(*offscreen) : nothing);
    engine::ScriptedInputSource script;
    engine::InputSystem input(app, &script);
    engine::TouchControls controls(input);
    engine::ui::UiSystem ui(graphics, input);
    engine::SceneManager::LoadScene(kMenuSceneIndex);

    long frame = 0;
    for (; FramesLeft(app, options, frame); ++frame) {
        // Pointer events go in before the tick of their frame. A tap at frame 30 presses before
        // tick 30 and lifts before tick 31, so --frames must be at least 32 for the release to be
        // played.
        for (const Options::Tap& tap : options.taps) {
            if (frame == tap.frame) script.PointerDown(0, tap.at);
            if (frame == tap.frame + 1) script.PointerUp(0, tap.at);
        }
        // Only the written frame is drawn; everything else (particles, layout) runs without drawing.
        graphics.SetDrawing(IsLastFrame(options, frame));
        app.Tick(kHeadlessStep);
    }
    // Stopped before the planned last frame (a quit or a signal): draw the state as it stands.
    if (offscreen && !graphics.drewLastFrame()) {
        graphics.SetDrawing(true);
        graphics.RenderFrame();
    }
    // Sent while graphics, input and UI still exist, since these locals are destroyed on return.
    app.NotifyQuit();
    engine::Log::Info("Stopped after {} frames", frame);
    if (offscreen && !offscreen->SavePng(*options.screenshot)) return 1;
    return 0;
}

// Both counts become double before the division; as integers, anything under a second would come
// out as 0.
double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The frame loop: measured frame time, F11 for fullscreen, paced to 60 Hz when vsync is not there.
int RunWindowed(engine::Application& app, engine::Window& window, const Options& options) {
    auto backend = engine::WindowRenderBackend::Create(window);
    if (!backend) return 1;
    engine::Graphics graphics(app, *backend);
    engine::SdlInputSource source;
    engine::InputSystem input(app, &source);
    engine::TouchControls controls(input);
    engine::ui::UiSystem ui(graphics, input);
    engine::Haptics::Open();
    engine::SceneManager::LoadScene(kMenuSceneIndex);

    long frame = 0;
    // Read after the set-up, so the time spent above is not charged to the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    for (; FramesLeft(app, options, frame); ++frame) {
        Uint64 start = SDL_GetPerformanceCounter();
        double dt = std::min(static_cast<double>(start - last) / static_cast<double>(SDL_GetPerformanceFrequency()), kLongestFrameSeconds);
        last = start;
        app.Tick(static_cast<float>(dt));
        if (input.GetKeyDown(engine::KeyCode::F11)) window.ToggleFullscreen();
        if (!backend->vsync()) {
            // If the work took 6 ms, about 10.67 ms are spare and the cast cuts the delay to 10
            // ms, so rounding never lengthens the frame.
            double spare = kPacedFrameSeconds - SecondsSince(start);
            if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
        }
    }
    app.NotifyQuit();
    engine::Haptics::Close();
    engine::Log::Info("Stopped after {} frames", frame);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Headless means no sound device either: SDL's dummy driver keeps the audio library from probing for one.
    if (options->headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallGameIdentity();
    engine::Application app;
    RegisterGameScenes();
    std::unique_ptr<engine::Window> window;
    if (!options->headless) {
        window = engine::Window::Open({"Ki Clash", kScreenSize.width, kScreenSize.height, false});
        if (!window) engine::Log::Info("No display: running headless");
    }
    // A failed window open also ends in the headless loop, which then runs without a limit unless
    // --frames was given.
    int code = window ? RunWindowed(app, *window, *options) : RunHeadless(app, *options);
    // Closed by hand, as it would otherwise be destroyed at the end of main, after SDL has shut
    // down.
    window.reset();
    SDL_Quit();
    return code;
}
