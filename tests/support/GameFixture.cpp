#include "support/GameFixture.h"

#include "support/ReturningProfile.h"

#include "engine/scene/SceneManager.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "menus/MainMenu.h"
#include "menus/PolicyPopup.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace testsupport {
namespace {
std::atomic<int> gFixtureCount{0};
}

GameFixture::GameFixture() {
    dataDir = std::filesystem::temp_directory_path() /
              ("kiclash-test-" + std::to_string(::getpid()) + "-" + std::to_string(gFixtureCount++));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    setenv("KICLASH_DATA_DIR", dataDir.c_str(), 1);
    // Game tests never reach out: every time service is a closed local port.
    for (const char* host : {"KICLASH_TIME_SERVICE_HOST_0", "KICLASH_TIME_SERVICE_HOST_1", "KICLASH_TIME_SERVICE_HOST_2"})
        setenv(host, "http://127.0.0.1:9", 1);
    Corvane::Utility::ClearCaches();
    Corvane::SaveGameManager::I().ClearRegistries();
    GameData::I().ResetForTests();
    MainMenu::HasVisitMainMenu = false;
    PolicyPopup::IsClosedPolicyPopup = true;
}

GameFixture::~GameFixture() {
    app.reset();
    Corvane::SaveGameManager::I().ClearRegistries();
    Corvane::Utility::SetClockForTests(nullptr);
    Corvane::Utility::ClearCaches();
    unsetenv("KICLASH_DATA_DIR");
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void GameFixture::StartGame() {
    RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
}

bool GameFixture::TickUntilStarted(int maxFrames) {
    return TickUntil([] { return GameManager::I()->IsInited(); }, maxFrames);
}

bool GameFixture::AcceptPolicyWhenShown(int maxFrames) {
    if (!TickUntil([] { return engine::FindObjectOfType<PolicyPopup>() != nullptr; }, maxFrames)) return false;
    engine::FindObjectOfType<PolicyPopup>()->Pop();
    return true;
}

void GameFixture::StartWithSavedSelection() {
    SeedReturningProfile(false);
    StartGame();
}

}  // namespace testsupport
