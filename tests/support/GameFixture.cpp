/*
 * Builds on the engine fixture to start the game from scene 0 and to tick it until start-up has
 * reached a wanted point.
 */
#include "support/GameFixture.h"

#include "support/ReturningProfile.h"

#include "engine/scene/SceneManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "menus/PolicyPopup.h"


namespace testsupport {

GameFixture::GameFixture() = default;

// The game goes before its environment does.
GameFixture::~GameFixture() { app.reset(); }

void GameFixture::StartGame() {
    RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
}

bool GameFixture::TickUntilStarted(int maxFrames) {
    return TickUntil([] { return GameManager::I()->IsInited(); }, maxFrames);
}

bool GameFixture::AcceptPolicyWhenShown(int maxFrames) {
    // False means the frames ran out before the notice appeared, and nothing is accepted then.
    if (!TickUntil([] { return engine::FindObjectOfType<PolicyPopup>() != nullptr; }, maxFrames)) return false;
    engine::FindObjectOfType<PolicyPopup>()->Pop();
    return true;
}

void GameFixture::StartWithSavedSelection() {
    // The profile has to be in place before the game starts, as start-up depends on it.
    SeedReturningProfile(false);
    StartGame();
}

}  // namespace testsupport
