/*
 * Gives a game test a data folder of its own and clears shared state around it, on construction
 * and again on destruction.
 */
#include "support/GameEnvironment.h"

#include "engine/core/StateReset.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "support/ScriptedServices.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace testsupport {
namespace {
std::atomic<int> gEnvironmentCount{0};
}

GameEnvironment::GameEnvironment(const std::string& folderPrefix) {
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for environments within one program: process 4711 gets names ending in 4711-0, then 4711-1.
    dataDir_ = std::filesystem::temp_directory_path() /
               (folderPrefix + std::to_string(::getpid()) + "-" + std::to_string(gEnvironmentCount++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    setenv("KICLASH_DATA_DIR", dataDir_.c_str(), 1);
    // Game tests never reach out: every time service is a closed local port.
    for (const char* host : {"KICLASH_TIME_SERVICE_HOST_0", "KICLASH_TIME_SERVICE_HOST_1", "KICLASH_TIME_SERVICE_HOST_2"})
        setenv(host, "http://127.0.0.1:9", 1);
    engine::StateReset::ResetAll();
    ScriptedServices::Install();
}

GameEnvironment::~GameEnvironment() {
    ScriptedServices::Uninstall();
    Corvane::SaveGameManager::I().ClearRegistries();
    Corvane::Utility::SetClockForTests(nullptr);
    Corvane::Utility::ClearCaches();
    unsetenv("KICLASH_DATA_DIR");
    std::error_code ec;
    // With the error code, a folder that cannot be removed is ignored instead of throwing out of
    // the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace testsupport
