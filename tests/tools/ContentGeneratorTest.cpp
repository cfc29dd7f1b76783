// The checked-in fighter definitions and skeleton documents are what their generators write, byte for byte.
#include "support/ScratchDataFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Generator {
    std::string script;   // under the source tree
    std::string content;  // the folder it writes, under the source tree
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    return names;
}

// Runs the script without a shell; the exit status, or -1 when it could not start or was killed.
int RunPython(std::string script, std::string output) {
    std::string python = KICLASH_PYTHON;
    char* argv[] = {python.data(), script.data(), output.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, python.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What is wrong with the first file that is missing, extra or different; empty when the folders match.
std::string FirstDifference(const fs::path& checkedIn, const fs::path& generated, const std::string& shown) {
    auto written = FileNames(generated);
    auto kept = FileNames(checkedIn);
    for (const auto& name : written)
        if (!kept.count(name)) return shown + "/" + name + " is written by the generator but not checked in";
    for (const auto& name : kept) {
        if (!written.count(name)) return shown + "/" + name + " is checked in but the generator no longer writes it";
        if (ReadFile(checkedIn / name) != ReadFile(generated / name))
            return shown + "/" + name + " differs from what the generator writes";
    }
    return {};
}

TEST(ContentGeneratorTest, CheckedInContentIsWhatItsGeneratorWrites) {
    ASSERT_STRNE(KICLASH_PYTHON, "") << "python3 is needed to run the content generators (scripts/setup.sh installs it)";
    const std::vector<Generator> generators = {
        {"tools/fighters/make_fighters.py", "assets/CharacterInfo"},
        {"tools/rigs/make_skeletons.py", "assets/Skeletons"},
    };
    const fs::path source = KICLASH_SOURCE_DIR;
    for (const auto& generator : generators) {
        testsupport::ScratchDataFolder scratch;
        const fs::path output = scratch.Root() / "generated";
        ASSERT_EQ(RunPython((source / generator.script).string(), output.string()), 0)
            << generator.script << " failed; its message is above";
        std::string difference = FirstDifference(source / generator.content, output, generator.content);
        if (!difference.empty())
            ADD_FAILURE() << difference << " (" << generator.script << "): run `python3 " << generator.script
                          << "` and commit what it writes";
    }
}

}  // namespace
