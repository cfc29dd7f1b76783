#pragma once
// What a test of the whole game needs around it: a private data folder, time services that never answer, and
// fresh profile, save registries and start-up flags; all undone when it goes.

#include <filesystem>
#include <string>

namespace testsupport {

class GameEnvironment {
public:
    explicit GameEnvironment(const std::string& folderPrefix);
    ~GameEnvironment();
    GameEnvironment(const GameEnvironment&) = delete;
    GameEnvironment& operator=(const GameEnvironment&) = delete;

    const std::filesystem::path& DataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
};

}  // namespace testsupport
