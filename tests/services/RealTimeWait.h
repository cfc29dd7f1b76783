#pragma once
// The local stand-ins answer from their own threads: frames go on, with a little real time between them,
// until the answer is in.

#include "engine/core/Application.h"

#include <chrono>
#include <thread>

namespace servicestest {

template <typename F>
bool TickUntilAnswered(engine::Application& app, F&& condition, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app.Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace servicestest
