#include "framework/save/SaveGameManager.h"

#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::ISaveData;
using Corvane::SaveGameManager;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kMain = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string kBackup = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;

// A block that saves a fixed JSON text and remembers every text it is given.
class TextBlock : public ISaveData {
public:
    std::string saved = "{}";
    std::vector<std::string> received;
    bool changed = false;

    nlohmann::ordered_json GetData() override { return nlohmann::ordered_json::parse(saved); }
    void SetData(const std::string& data) override { received.push_back(data); }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool c) override { changed = c; }
};

Bytes Scrambled(const std::string& text, const std::string& key) {
    Bytes bytes(text.begin(), text.end());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return bytes;
}

class SaveGameManagerTest : public testsupport::EngineFixture {
protected:
    SaveGameManagerTest() {
        manager.ClearRegistries();
        manager.SetWriteStopForTests(SaveGameManager::WriteStep::None);
        manager.RegisterMandatoryData("tracking", &tracking);
        manager.RegisterMandatoryData("SaveGameData", &profile);
    }
    ~SaveGameManagerTest() override {
        manager.SetWriteStopForTests(SaveGameManager::WriteStep::None);
        manager.ClearRegistries();
    }

    std::string Key() const { return engine::Platform::DeviceUniqueIdentifier(); }
    // A file as this device writes it.
    Bytes File(const std::vector<std::pair<std::string, std::string>>& blocks) const {
        return Scrambled(SaveGameManager::EncodeDictionary(blocks), Key());
    }
    Bytes GoodFile(const std::string& profileText) const { return File({{"tracking", "{}"}, {"SaveGameData", profileText}}); }
    void SaveProfile(const std::string& text, bool hasBackup) {
        profile.saved = text;
        profile.changed = true;
        manager.Save(true, true, hasBackup);
    }
    // What each block receives from one load, in registration order.
    std::pair<std::string, std::string> LoadTexts() {
        tracking.received.clear();
        profile.received.clear();
        manager.Load(true, true);
        EXPECT_EQ(tracking.received.size(), 1u);
        EXPECT_EQ(profile.received.size(), 1u);
        return {tracking.received.at(0), profile.received.at(0)};
    }

    testsupport::TempDataFolder folder;
    SaveGameManager& manager = SaveGameManager::I();
    TextBlock tracking, profile;
};

TEST_F(SaveGameManagerTest, SavesEveryBlockAsTheScrambledCompactDictionaryByteForByte) {
    tracking.saved = R"({"a": 1})";
    profile.saved = R"({"name": "q\"b\\"})";
    profile.changed = true;
    manager.Save(true, true, true);

    const std::string expected = R"({"_keys":["tracking","SaveGameData"],"_values":["{\"a\":1}","{\"name\":\"q\\\"b\\\\\"}"]})";
    ASSERT_TRUE(folder.Read(kMain));
    EXPECT_EQ(*folder.Read(kMain), Scrambled(expected, Key()));
    EXPECT_FALSE(tracking.changed);
    EXPECT_FALSE(profile.changed);
    EXPECT_FALSE(folder.Exists(kBackup)) << "no previous file to keep";
    EXPECT_FALSE(folder.Exists(SaveGameManager::OPTIONAL_SAVE_NAME)) << "nothing registers optional data";
    EXPECT_FALSE(folder.Exists(std::string(kMain) + ".tmp"));

    auto [trackingText, profileText] = LoadTexts();
    EXPECT_EQ(trackingText, R"({"a":1})");
    EXPECT_EQ(profileText, R"({"name":"q\"b\\"})");
}

TEST_F(SaveGameManagerTest, WritesNothingWhileNoBlockChanged) {
    folder.Write(kBackup, GoodFile(R"({"old":1})"));
    manager.Save(true, true, true);
    EXPECT_FALSE(folder.Exists(kMain));
    EXPECT_EQ(*folder.Read(kBackup), GoodFile(R"({"old":1})"));
}

TEST_F(SaveGameManagerTest, BackupKeepsThePreviousFileOnlyWhenAsked) {
    SaveProfile(R"({"v":1})", true);
    EXPECT_TRUE(folder.Exists(kMain));
    EXPECT_FALSE(folder.Exists(kBackup));

    SaveProfile(R"({"v":2})", true);
    EXPECT_EQ(*folder.Read(kBackup), GoodFile(R"({"v":1})"));
    EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":2})"));

    SaveProfile(R"({"v":3})", false);
    EXPECT_EQ(*folder.Read(kBackup), GoodFile(R"({"v":1})"));
    EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":3})"));
}

TEST_F(SaveGameManagerTest, SameNameReplacesTheBlockInItsPlace) {
    TextBlock replacement;
    replacement.saved = R"({"new":true})";
    manager.RegisterMandatoryData("tracking", &replacement);
    SaveProfile("{}", false);
    EXPECT_EQ(*folder.Read(kMain), File({{"tracking", R"({"new":true})"}, {"SaveGameData", "{}"}}));
}

// Damage of every kind, in the file, in the backup or both: the load takes the best intact file,
// else what can be read, and every block gets exactly one text.
TEST_F(SaveGameManagerTest, LoadFallsBackToTheBackupBeforeStartingFresh) {
    folder.SetMachineId("another-device");
    const Bytes foreign = GoodFile(R"({"v":"foreign"})");
    folder.SetMachineId("machine-under-test");
    const Bytes good = GoodFile(R"({"v":"main"})");
    const Bytes backup = GoodFile(R"({"v":"backup"})");
    const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const Bytes randomBytes{0x9c, 0x01, 0xff, 0x00, 0x7e, 0x3a, 0xd2, 0x55, 0x10, 0xee};
    const Bytes damagedInside = File({{"tracking", R"({"t":1})"}, {"SaveGameData", R"({"v":1x})"}});
    const Bytes wrongShape = Scrambled(R"({"_keys":"tracking","_values":[1]})", Key());
    const Bytes wrongTypes = Scrambled(R"({"_keys":["tracking",7],"_values":[null,"{}"]})", Key());

    struct Case {
        const char* name;
        std::optional<Bytes> main, backupFile;
        std::string tracking, profile;
    };
    const std::vector<Case> cases = {
        {"no file at all", std::nullopt, std::nullopt, "", ""},
        {"intact file", good, backup, "{}", R"({"v":"main"})"},
        {"file missing", std::nullopt, backup, "{}", R"({"v":"backup"})"},
        {"empty file", Bytes{}, backup, "{}", R"({"v":"backup"})"},
        {"truncated file", truncated, backup, "{}", R"({"v":"backup"})"},
        {"random bytes", randomBytes, backup, "{}", R"({"v":"backup"})"},
        {"another device's file", foreign, backup, "{}", R"({"v":"backup"})"},
        {"dictionary of the wrong shape", wrongShape, backup, "{}", R"({"v":"backup"})"},
        {"dictionary with wrong types", wrongTypes, backup, "{}", R"({"v":"backup"})"},
        {"a block damaged inside", damagedInside, backup, "{}", R"({"v":"backup"})"},
        {"a block damaged inside, no backup", damagedInside, std::nullopt, R"({"t":1})", ""},
        {"damaged backup", good, randomBytes, "{}", R"({"v":"main"})"},
        {"both unreadable", truncated, foreign, "", ""},
        {"a block missing", File({{"SaveGameData", "[1]"}}), backup, "", "[1]"},
        {"a block nobody registered", File({{"old", "{}"}, {"SaveGameData", "2"}}), std::nullopt, "", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Remove(kMain);
        folder.Remove(kBackup);
        if (c.main) folder.Write(kMain, *c.main);
        if (c.backupFile) folder.Write(kBackup, *c.backupFile);
        auto [trackingText, profileText] = LoadTexts();
        EXPECT_EQ(trackingText, c.tracking);
        EXPECT_EQ(profileText, c.profile);
    }
}

TEST_F(SaveGameManagerTest, AFileThatDoesNotDecodeNeverReplacesTheBackup) {
    folder.SetMachineId("another-device");
    const Bytes foreign = GoodFile(R"({"v":"foreign"})");
    folder.SetMachineId("machine-under-test");
    const Bytes backup = GoodFile(R"({"v":"backup"})");
    const std::vector<std::pair<const char*, Bytes>> damaged = {
        {"empty", {}},
        {"truncated", Bytes(backup.begin(), backup.end() - 3)},
        {"random", {0x01, 0x02, 0xfe}},
        {"another device", foreign},
        {"damaged inside", File({{"SaveGameData", "{"}})},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        folder.Write(kMain, bytes);
        folder.Write(kBackup, backup);
        SaveProfile(R"({"v":"new"})", true);
        EXPECT_EQ(*folder.Read(kBackup), backup);
        EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":"new"})"));
    }
}

// A stop at any step leaves a loadable file and the blocks still marked for the next save.
TEST_F(SaveGameManagerTest, AnInterruptedWriteKeepsTheOldFile) {
    struct Case {
        SaveGameManager::WriteStep stop;
        bool mainKept;
        std::string backupAfter;
    };
    const std::vector<Case> cases = {
        {SaveGameManager::WriteStep::AfterTemporaryFile, true, R"({"v":"older"})"},
        {SaveGameManager::WriteStep::AfterBackupRotation, false, R"({"v":"old"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stop));
        folder.Write(kMain, GoodFile(R"({"v":"old"})"));
        folder.Write(kBackup, GoodFile(R"({"v":"older"})"));
        manager.SetWriteStopForTests(c.stop);
        SaveProfile(R"({"v":"new"})", true);
        manager.SetWriteStopForTests(SaveGameManager::WriteStep::None);

        EXPECT_EQ(folder.Exists(kMain), c.mainKept);
        if (c.mainKept) {
            EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":"old"})"));
        }
        EXPECT_EQ(*folder.Read(kBackup), GoodFile(c.backupAfter));
        EXPECT_TRUE(profile.changed);
        EXPECT_EQ(LoadTexts().second, R"({"v":"old"})");

        manager.Save(true, true, true);
        EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":"new"})"));
        EXPECT_FALSE(profile.changed);
    }
}

TEST_F(SaveGameManagerTest, AFailedWriteLeavesTheBlocksChanged) {
    // The data folder is a plain file: nothing can be written under it.
    std::ofstream(folder.Root() / "blocked") << "x";
    setenv("KICLASH_DATA_DIR", (folder.Root() / "blocked").c_str(), 1);
    Corvane::Utility::ClearCaches();
    SaveProfile(R"({"v":1})", true);
    EXPECT_TRUE(profile.changed);
    EXPECT_FALSE(errors.empty());
}

TEST_F(SaveGameManagerTest, ScrambleIsItsOwnInverseAndNeverRunsWithoutAKey) {
    const std::string text = R"({"_keys":[],"_values":[]})";
    Bytes bytes(text.begin(), text.end());
    SaveGameManager::SimpleEncrypt(bytes, "k3y");
    EXPECT_EQ(bytes, Scrambled(text, "k3y"));
    SaveGameManager::SimpleEncrypt(bytes, "k3y");
    EXPECT_EQ(bytes, Bytes(text.begin(), text.end()));

    SaveGameManager::SimpleEncrypt(bytes, "");
    EXPECT_EQ(bytes, Scrambled(text, std::string(SaveGameManager::FALLBACK_KEY)));
}

}  // namespace
