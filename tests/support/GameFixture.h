#pragma once
// The game's menu scene in a fresh application, with a private data folder and fresh managers.

#include "support/EngineFixture.h"
#include "support/GameEnvironment.h"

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
    // A fresh profile: waits for the first-launch notice and accepts it (the first story fight follows).
    bool AcceptPolicyWhenShown(int maxFrames = 600);
    // A profile that has played before (tutorial not done), so start-up goes straight to the main menu.
    void StartWithSavedSelection();

private:
    GameEnvironment environment_{"kiclash-test-"};

protected:
    std::filesystem::path dataDir = environment_.DataDir();
};

}  // namespace testsupport
