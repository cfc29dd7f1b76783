#pragma once
// A fresh application per test, ticked with a fixed step, with what was logged at error level.

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateReset.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    EngineFixture() {
        engine::StateReset::ResetAll();
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }

    void Tick(int frames = 1, float step = kStep) { app->Tick(frames, step); }
    // Ticks until the condition holds, at most the given frames; true when it held.
    template <typename F>
    bool TickUntil(F&& condition, int maxFrames, float step = kStep) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            app->Tick(step);
        }
        return condition();
    }

    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    engine::Log::ListenerHandle listener_;
};

}  // namespace testsupport
