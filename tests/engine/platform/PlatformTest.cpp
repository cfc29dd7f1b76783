#include "engine/platform/DurableFile.h"
#include "engine/platform/Platform.h"
#include "support/ScratchDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Without a machine id the identifier is a random one kept in the data folder: written whole under a fresh
// name and renamed into place, then read back unchanged on every later start.
TEST(PlatformTest, AStoredIdentifierIsWrittenDurablyAndKept) {
    testsupport::ScratchDataFolder folder;
    engine::Platform::SetMachineIdPath((folder.Root() / "no-machine-id").string());
    const std::string id = engine::Platform::DeviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 64u);
    auto stored = folder.Read("device-id");
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored->begin(), stored->end()), id + "\n");
    EXPECT_TRUE(engine::DurableFile::NamesStartingWith(folder.Data().string(), "device-id.tmp").empty());
    EXPECT_EQ(engine::Platform::DeviceUniqueIdentifier(), id);

    folder.Write("device-id", {'x', '\n'});  // damaged: a new one replaces it
    const std::string fresh = engine::Platform::DeviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(engine::Platform::DeviceUniqueIdentifier(), fresh);
}

}  // namespace
