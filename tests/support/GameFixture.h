#pragma once
// The game's menu scene in a fresh application, with a private data folder and fresh managers.

#include "support/EngineFixture.h"

#include <filesystem>
#include <string>

namespace testsupport {

class GameFixture : public EngineFixture {
protected:
    GameFixture();
    ~GameFixture() override;
    // Builds scene 0 as the game does at start.
    void StartGame();
    // Ticks until the start-up routine is done (at most a few seconds of frames).
    bool TickUntilStarted(int maxFrames = 600);

    std::filesystem::path dataDir;
};

}  // namespace testsupport
