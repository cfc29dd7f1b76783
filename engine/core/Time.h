/*
 * Holds the frame clock as one static state that Application, as a friend, writes directly, while
 * other code reads it through accessors and can set only the time scale. Values are kept as double
 * and mostly handed out as float.
 */
#pragma once
// Frame time as the application's Tick sets it: scaled and unscaled, with the fixed step.

#include <cstdint>

namespace engine {

// Doubles keep small frame steps exact enough in long sessions: past 16384 seconds, neighbouring
// floats are already about 2 ms apart.
struct TimeState {
    double time = 0, deltaTime = 0;
    double unscaledTime = 0, unscaledDeltaTime = 0, realtime = 0;
    double fixedDeltaTime = 1.0 / 60.0, fixedTime = 0, fixedAccumulator = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float time() { return static_cast<float>(s.time); }
    // Prefer this to time() for differences between late timestamps.
    static double timeAsDouble() { return s.time; }
    // Inside FixedUpdate this is the fixed step, as game code expects.
    static float deltaTime() { return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime); }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static double unscaledTimeAsDouble() { return s.unscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDeltaTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
    static double realtimeSinceStartupAsDouble() { return s.realtime; }
    static float fixedDeltaTime() { return static_cast<float>(s.fixedDeltaTime); }
    static float fixedTime() { return static_cast<float>(s.fixedTime); }
    static float timeScale() { return static_cast<float>(s.timeScale); }
    // Negative scales become 0, so scaled time can stop but isn't asked to run backwards.
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return s.frameCount; }

private:
    friend class Application;
    static inline TimeState s{};
};

}  // namespace engine
