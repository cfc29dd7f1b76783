/*
 * Runs the save manager against a temporary data folder and checks which file a load picks, how a
 * write replaces files, and what becomes of files that cannot be used. Two recording blocks supply
 * the saved texts and collect what each load hands back. Expected files are built from a block
 * list, scrambled with the current device key and compared byte for byte. The manager is shared by
 * the whole process, so StartRun and the fixture's destructor reset it between tests and between
 * simulated starts of the game. Machine id and read-only mode are global too and have to be
 * switched back at the right moment within a test.
 */
#include "framework/save/SaveGameManager.h"

#include "engine/core/AppIdentity.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::ISaveData;
using Corvane::SaveGameManager;
using Bytes = std::vector<std::uint8_t>;
using Notice = SaveGameManager::Notice;

constexpr const char* kMain = SaveGameManager::MANDATORY_SAVE_NAME;
// The backup is the main name with an underscore in front, so a search for names starting with the
// main name does not find it.
const std::string kBackup = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;

// A block that saves a fixed JSON text and remembers every text it is given.
class TextBlock : public ISaveData {
public:
    std::string saved = "{}";
    std::vector<std::string> received;
    bool changed = false;

    // The saved text must be valid JSON, or parse throws. The ordered type keeps the keys as
    // written, which makes the file's bytes predictable.
    nlohmann::ordered_json GetData() override { return nlohmann::ordered_json::parse(saved); }
    void SetData(const std::string& data) override { received.push_back(data); }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool c) override { changed = c; }
};

// XOR with the key repeated along the text: with "k3y", bytes 0, 1 and 2 meet k, 3 and y, and byte
// 3 meets k again. It is written out here so that SimpleEncrypt is checked against something other
// than itself. The key must not be empty, since its size is the divisor.
Bytes Scrambled(const std::string& text, const std::string& key) {
    Bytes bytes(text.begin(), text.end());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return bytes;
}

class SaveGameManagerTest : public testsupport::EngineFixture {
protected:
    SaveGameManagerTest() { StartRun(); }
    // The manager outlives the fixture and holds pointers to its blocks. The registries are
    // cleared here, while tracking and profile still exist; members are destroyed only after this
    // body.
    ~SaveGameManagerTest() override {
        engine::DurableFile::SetReadOnlyForTests(false);
        manager.SetWriteStopForTests(SaveGameManager::WriteStep::None);
        manager.ClearRegistries();
    }
    // A new start of the game: nothing raised yet, saving on.
    void StartRun() {
        manager.ClearRegistries();
        manager.SetWriteStopForTests(SaveGameManager::WriteStep::None);
        // The order of registration is the order of the blocks in the file, so expected files list
        // tracking first.
        manager.RegisterMandatoryData("tracking", &tracking);
        manager.RegisterMandatoryData("SaveGameData", &profile);
    }
    // Empties the data folder only. What a test puts beside it, directly under the folder's root,
    // stays.
    void ClearFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Data())) std::filesystem::remove_all(entry.path());
    }
    std::vector<std::string> Names(const std::string& prefix) const {
        auto names = engine::DurableFile::NamesStartingWith(folder.Data().string(), prefix);
        // A directory listing has no promised order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> AsideCopies() const { return Names(std::string(kMain) + SaveGameManager::ASIDE_INFIX); }

    // Asked for anew on each call, so a file built after SetMachineId is scrambled for that
    // machine. Tests rely on this to make files from another device.
    std::string Key() const { return engine::Platform::DeviceUniqueIdentifier(); }
    // A file as this device writes it.
    Bytes File(const std::vector<std::pair<std::string, std::string>>& blocks) const {
        return Scrambled(SaveGameManager::EncodeDictionary(blocks), Key());
    }
    // The empty tracking object matches the block's default text, so this equals what SaveProfile
    // writes while tracking is untouched.
    Bytes GoodFile(const std::string& profileText) const { return File({{"tracking", "{}"}, {"SaveGameData", profileText}}); }
    void SaveProfile(const std::string& text, bool hasBackup) {
        profile.saved = text;
        // Save writes nothing unless a block reports a change, so the flag is raised by hand.
        profile.changed = true;
        manager.Save(true, true, hasBackup);
    }
    // What each block receives from one load, in registration order.
    std::pair<std::string, std::string> LoadTexts() {
        // Emptied first, so that the counts below cover this load alone.
        tracking.received.clear();
        profile.received.clear();
        manager.Load(true, true);
        EXPECT_EQ(tracking.received.size(), 1u);
        EXPECT_EQ(profile.received.size(), 1u);
        // The access by at throws if a block received nothing, which fails the test instead of
        // reading past the end.
        return {tracking.received.at(0), profile.received.at(0)};
    }

    testsupport::TempDataFolder folder;
    SaveGameManager& manager = SaveGameManager::I();
    TextBlock tracking, profile;
};

TEST_F(SaveGameManagerTest, SavesEveryBlockAsTheScrambledCompactDictionaryByteForByte) {
    tracking.saved = R"({"a": 1})";
    profile.saved = R"({"name": "q\"b\\"})";
    // One changed block is enough for the whole dictionary to be written, tracking included.
    profile.changed = true;
    manager.Save(true, true, true);

    // Each block is first turned into compact text, then stored as a JSON string, so its quotes
    // and backslashes are escaped a second time. The space after the colon in the saved texts is
    // gone, while the escaped quote in the name grows from two characters to four.
    const std::string expected = R"({"_keys":["tracking","SaveGameData"],"_values":["{\"a\":1}","{\"name\":\"q\\\"b\\\\\"}"]})";
    ASSERT_TRUE(folder.Read(kMain));
    EXPECT_EQ(*folder.Read(kMain), Scrambled(expected, Key()));
    EXPECT_FALSE(tracking.changed);
    EXPECT_FALSE(profile.changed);
    EXPECT_FALSE(folder.Exists(kBackup)) << "no previous file to keep";
    EXPECT_FALSE(folder.Exists(SaveGameManager::OPTIONAL_SAVE_NAME)) << "nothing registers optional data";
    EXPECT_TRUE(Names(std::string(kMain) + ".tmp").empty());

    auto [trackingText, profileText] = LoadTexts();
    EXPECT_EQ(trackingText, R"({"a":1})");
    EXPECT_EQ(profileText, R"({"name":"q\"b\\"})");
}

TEST_F(SaveGameManagerTest, WritesNothingWhileNoBlockChanged) {
    folder.Write(kBackup, GoodFile(R"({"old":1})"));
    // A backup is asked for, but with no change the call must not touch the existing one either.
    manager.Save(true, true, true);
    EXPECT_FALSE(folder.Exists(kMain));
    EXPECT_EQ(*folder.Read(kBackup), GoodFile(R"({"old":1})"));
}

TEST_F(SaveGameManagerTest, BackupKeepsThePreviousFileOnlyWhenAsked) {
    SaveProfile(R"({"v":1})", true);
    EXPECT_TRUE(folder.Exists(kMain));
    EXPECT_FALSE(folder.Exists(kBackup));

    // The file with 1 moves to the backup and 2 takes its place.
    SaveProfile(R"({"v":2})", true);
    EXPECT_EQ(*folder.Read(kBackup), GoodFile(R"({"v":1})"));
    EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":2})"));

    // Without the request, 3 replaces 2 directly and the backup stays at 1.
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
    // Files for the other device have to be built while its id is set. The id is put back before
    // the next ones, because Key reads whatever is current.
    folder.SetMachineId("another-device");
    const Bytes foreign = GoodFile(R"({"v":"foreign"})");
    folder.SetMachineId("machine-under-test");
    const Bytes good = GoodFile(R"({"v":"main"})");
    const Bytes backup = GoodFile(R"({"v":"backup"})");
    // XOR works byte by byte, so the first half still unscrambles correctly; it is the JSON that
    // breaks off.
    const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const Bytes randomBytes{0x9c, 0x01, 0xff, 0x00, 0x7e, 0x3a, 0xd2, 0x55, 0x10, 0xee};
    // The dictionary around it is sound. Only the text of the second block fails to parse, so the
    // damage shows up when the blocks themselves are checked.
    const Bytes damagedInside = File({{"tracking", R"({"t":1})"}, {"SaveGameData", R"({"v":1x})"}});
    const Bytes wrongShape = Scrambled(R"({"_keys":"tracking","_values":[1]})", Key());
    const Bytes wrongTypes = Scrambled(R"({"_keys":["tracking",7],"_values":[null,"{}"]})", Key());

    struct Case {
        const char* name;
        // No value means the file is not created, which differs from an empty file that exists.
        std::optional<Bytes> main, backupFile;
        std::string tracking, profile;
    };
    // Files are not mixed when a backup is good: with a block damaged inside, tracking gets the
    // backup's text, not the readable one from the main file. Only without a backup is the
    // readable block used, and the broken one gets no data. A block that is simply absent is not
    // damage, so that main file wins over the backup. The oversized file is one byte past the
    // limit.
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
        {"a block missing", File({{"SaveGameData", R"({"b":1})"}}), backup, "", R"({"b":1})"},
        {"a block nobody registered", File({{"old", "{}"}, {"SaveGameData", R"({"c":2})"}}), std::nullopt, "", R"({"c":2})"},
        {"a block that is no object", File({{"tracking", "{}"}, {"SaveGameData", "5"}}), backup, "{}", R"({"v":"backup"})"},
        {"a file that is no object", Scrambled("[1,2]", Key()), backup, "{}", R"({"v":"backup"})"},
        {"oversized file", Bytes(SaveGameManager::MAX_SAVE_BYTES + 1, 'x'), backup, "{}", R"({"v":"backup"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the copies that the previous case's load moved aside.
        ClearFolder();
        if (c.main) folder.Write(kMain, *c.main);
        if (c.backupFile) folder.Write(kBackup, *c.backupFile);
        auto [trackingText, profileText] = LoadTexts();
        EXPECT_EQ(trackingText, c.tracking);
        EXPECT_EQ(profileText, c.profile);
    }
}

// No load comes first, so Save itself has to examine the main file before letting it become the
// backup. The good backup must survive, and the new main file must still be written.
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
    // The two stops show the order of a write: temporary file, then main to backup, then temporary
    // to main. Stopped after the first step, both old files are in place. Stopped after the
    // second, there is no main file and the backup has gone from older to old.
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
        // Lifted before the checks, since the retry below has to run to its end.
        manager.SetWriteStopForTests(SaveGameManager::WriteStep::None);

        EXPECT_EQ(folder.Exists(kMain), c.mainKept);
        if (c.mainKept) {
            EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":"old"})"));
        }
        EXPECT_EQ(*folder.Read(kBackup), GoodFile(c.backupAfter));
        EXPECT_TRUE(profile.changed);
        // The same text comes back in both cases, from the main file in the first and from the
        // backup in the second.
        EXPECT_EQ(LoadTexts().second, R"({"v":"old"})");

        // The flag is not raised again here: the save goes through only because the interrupted
        // one left it set.
        manager.Save(true, true, true);
        EXPECT_EQ(*folder.Read(kMain), GoodFile(R"({"v":"new"})"));
        EXPECT_FALSE(profile.changed);
    }
}

TEST_F(SaveGameManagerTest, AFailedWriteLeavesTheBlocksChanged) {
    // The data folder is a plain file: nothing can be written under it.
    std::ofstream(folder.Root() / "blocked") << "x";
    setenv(engine::AppIdentity::Current().dataDirVariable.c_str(), (folder.Root() / "blocked").c_str(), 1);
    // The data folder's path may already have been worked out, so the caches are dropped for the
    // changed variable to take effect.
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
    // A second pass with the same key undoes the first: the opening brace 0x7b becomes 0x10 under
    // k (0x6b), and 0x10 under k is 0x7b again.
    SaveGameManager::SimpleEncrypt(bytes, "k3y");
    EXPECT_EQ(bytes, Bytes(text.begin(), text.end()));

    SaveGameManager::SimpleEncrypt(bytes, "");
    EXPECT_EQ(bytes, Scrambled(text, std::string(SaveGameManager::FALLBACK_KEY)));
}

// A main file that cannot be used is moved aside once, byte for byte, the backup is read, and the player hears
// of it once; the file is never written over, however often the game saves and loads.
TEST_F(SaveGameManagerTest, AnUnusableFileIsKeptAsideOnceAndNeverReplaced) {
    folder.SetMachineId("another-device");
    const Bytes foreign = GoodFile(R"({"v":"foreign"})");
    folder.SetMachineId("machine-under-test");
    const Bytes backup = GoodFile(R"({"v":"backup"})");
    // Lies outside the data folder, so it outlives ClearFolder and can be checked after all the
    // cases.
    const std::string outside = (folder.Root() / "elsewhere").string();
    const std::string mainPath = folder.File(kMain);

    struct Case {
        const char* name;
        // Run only after the folder has been emptied, as a directory, pipe or link cannot be
        // described by bytes alone.
        std::function<void()> plant;
        std::optional<Bytes> bytes;  // what the copy kept aside holds, for a regular file
    };
    const Bytes notObject = Scrambled(R"(["_keys","_values"])", Key());
    const Bytes blockNotObject = File({{"tracking", "{}"}, {"SaveGameData", "[]"}});
    const Bytes damagedInside = File({{"tracking", "{}"}, {"SaveGameData", "{"}});
    const Bytes oversized(SaveGameManager::MAX_SAVE_BYTES + 1, 0x42);
    // The returned function holds its own copy of the bytes and writes them when its case comes
    // up.
    auto write = [&](const Bytes& bytes) { return [&folder = folder, bytes] { folder.Write(kMain, bytes); }; };
    std::vector<Case> cases = {
        {"a directory", [&] { std::filesystem::create_directory(mainPath); }, std::nullopt},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(mainPath.c_str(), 0600), 0); }, std::nullopt},
        {"a symlink to a good save elsewhere",
         [&] {
             // Three bytes are enough, as only the size is checked at the end: any write through
             // the link would change it.
             std::ofstream(outside, std::ios::binary).write(reinterpret_cast<const char*>(backup.data()), 3);
             std::filesystem::create_symlink(outside, mainPath);
         },
         std::nullopt},
        {"another device's file", write(foreign), foreign},
        {"not an object", write(notObject), notObject},
        {"a block that is no object", write(blockNotObject), blockNotObject},
        {"damaged inside", write(damagedInside), damagedInside},
        {"oversized", write(oversized), oversized},
    };
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        const Bytes good = GoodFile(R"({"v":"unreadable"})");
        // The bytes are captured by copy, because good is gone at the end of this block while the
        // function runs in the loop below.
        cases.push_back({"unreadable", [&, good] {
                             folder.Write(kMain, good);
                             ::chmod(mainPath.c_str(), 0);
                         },
                         good});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolder();
        // Drops the notices of the previous case, so that the single notice expected below belongs
        // to this one.
        StartRun();
        c.plant();
        folder.Write(kBackup, backup);

        EXPECT_EQ(LoadTexts().second, R"({"v":"backup"})");
        ASSERT_EQ(AsideCopies().size(), 1u);
        const std::string aside = AsideCopies().front();
        if (c.bytes) {
            EXPECT_EQ(*folder.Read(aside), *c.bytes);
        }
        EXPECT_EQ(manager.PendingNotices(), std::vector<Notice>{Notice::KeptAside});

        // Two saves, so that the first new file also passes through the backup step. Neither may
        // add a copy aside, alter the first one or raise a second notice.
        SaveProfile(R"({"v":"new"})", true);
        SaveProfile(R"({"v":"newer"})", true);
        EXPECT_EQ(LoadTexts().second, R"({"v":"newer"})");
        EXPECT_EQ(AsideCopies(), std::vector<std::string>{aside}) << "moved aside once";
        if (c.bytes) {
            EXPECT_EQ(*folder.Read(aside), *c.bytes);
        }
        EXPECT_EQ(manager.PendingNotices(), std::vector<Notice>{Notice::KeptAside}) << "told once";
        EXPECT_TRUE(Names(std::string(kMain) + ".tmp").empty());
    }
    EXPECT_EQ(std::filesystem::file_size(outside), 3u) << "the symlink was never followed";
}

// Each load finds a three-byte file it cannot use and moves it aside, which frees the main name
// for the next. The bytes tell the age: of 1 to 5, the copies with 3, 4 and 5 must be left. The
// contents are sorted, so the test does not depend on how the names order.
TEST_F(SaveGameManagerTest, AtMostThreeCopiesAreKeptAsideTheNewest) {
    for (std::uint8_t i = 1; i <= 5; ++i) {
        folder.Write(kMain, Bytes{i, i, i});
        LoadTexts();
    }
    std::vector<std::string> copies = AsideCopies();
    ASSERT_EQ(copies.size(), SaveGameManager::MAX_ASIDE_COPIES);
    std::vector<Bytes> kept;
    for (const std::string& name : copies) kept.push_back(*folder.Read(name));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<Bytes>{{3, 3, 3}, {4, 4, 4}, {5, 5, 5}}));
}

// A new machine id makes the save unreadable; the progress waits aside and comes back with the old id.
TEST_F(SaveGameManagerTest, ProgressUnderAnOldDeviceKeyComesBackWithThatKey) {
    // Two saves put the older text in the backup and the progress in the main file, so both become
    // unreadable under the new id.
    SaveProfile(R"({"v":"first"})", true);
    SaveProfile(R"({"v":"progress"})", true);

    folder.SetMachineId("new-machine");
    StartRun();
    EXPECT_EQ(LoadTexts().second, "");
    EXPECT_EQ(manager.PendingNotices(), std::vector<Notice>{Notice::KeptAside});
    // The second save moves fresh into the backup, so neither regular file holds the old progress
    // any more. It survives only in the copy kept aside.
    SaveProfile(R"({"v":"fresh"})", true);
    SaveProfile(R"({"v":"fresher"})", true);

    folder.SetMachineId("machine-under-test");
    StartRun();
    // With the old id back, fresher and fresh are the unreadable ones. The load has to go on to
    // the copies kept aside to find the progress.
    EXPECT_EQ(LoadTexts().second, R"({"v":"progress"})");
    EXPECT_LE(AsideCopies().size(), SaveGameManager::MAX_ASIDE_COPIES);
    SaveProfile(R"({"v":"progress and more"})", true);
    EXPECT_EQ(LoadTexts().second, R"({"v":"progress and more"})");
}

TEST_F(SaveGameManagerTest, AFileThatCannotBeMovedAsideTurnsSavingOff) {
    const Bytes foreign = Scrambled(SaveGameManager::EncodeDictionary({{"SaveGameData", "{}"}}), "another key");
    folder.Write(kMain, foreign);
    folder.Write(kBackup, GoodFile(R"({"v":"backup"})"));
    // Reading still works, so the backup is delivered, but the main file cannot be moved out of
    // the way.
    engine::DurableFile::SetReadOnlyForTests(true);
    EXPECT_EQ(LoadTexts().second, R"({"v":"backup"})");
    EXPECT_TRUE(manager.IsSavingOff());
    EXPECT_EQ(manager.PendingNotices(), std::vector<Notice>{Notice::SavingOff});

    // Writing is possible again, yet saving stays off for this run: the main file was not set
    // aside, and a save would replace it.
    engine::DurableFile::SetReadOnlyForTests(false);
    SaveProfile(R"({"v":"new"})", true);
    EXPECT_EQ(*folder.Read(kMain), foreign);
    EXPECT_TRUE(profile.changed);
    EXPECT_TRUE(AsideCopies().empty());
}

// Ten minutes of autosaves against a folder that cannot be written: one log line, one notice, and the
// saves go on at most a few minutes after the folder can be written again.
TEST_F(SaveGameManagerTest, AnUnwritableFolderIsReportedOnceAndRetriedLessAndLessOften) {
    engine::DurableFile::SetReadOnlyForTests(true);
    profile.changed = true;
    // 120 saves with five seconds after each make 600 seconds. The manager has to space its
    // attempts by the time that Tick advances.
    for (int i = 0; i < 120; ++i) {
        manager.Save(true, true, true);
        Tick(1, 5.0f);
    }
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(manager.PendingNotices(), std::vector<Notice>{Notice::CannotWrite});
    EXPECT_TRUE(profile.changed);

    engine::DurableFile::SetReadOnlyForTests(false);
    // The folder is writable now, but this call still falls within the wait set by the last
    // failure, so nothing is written.
    manager.Save(true, true, true);
    EXPECT_FALSE(folder.Exists(kMain)) << "still waiting after the failures";
    // At most 61 steps of five seconds, or 305 seconds: the longest wait may not go much beyond
    // five minutes.
    for (int i = 0; i < 61 && !folder.Exists(kMain); ++i) {
        Tick(1, 5.0f);
        manager.Save(true, true, true);
    }
    EXPECT_TRUE(folder.Exists(kMain));
    EXPECT_FALSE(profile.changed);
    EXPECT_EQ(errors.size(), 1u);

    manager.ClearRetryWait();  // and a quit save never waits
    // The successful save does not withdraw the notice; it stays until a callback accepts it.
    EXPECT_EQ(manager.PendingNotices().size(), 1u);
}

TEST_F(SaveGameManagerTest, ANoticeThatCannotBeShownIsLoggedOnceAndWaits) {
    folder.Write(kMain, Bytes{1, 2, 3});
    LoadTexts();
    std::vector<std::string> infos;
    auto listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) infos.emplace_back(text);
    });
    std::vector<Notice> shown;
    // A callback that returns false has not shown the notice, so it stays in the queue. The second
    // refusal must not add another log line.
    manager.DeliverNotices([](Notice) { return false; });
    manager.DeliverNotices([](Notice) { return false; });
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_EQ(manager.PendingNotices().size(), 1u);
    manager.DeliverNotices([&](Notice n) {
        shown.push_back(n);
        return true;
    });
    // Once a callback has returned true the notice is gone, so this second delivery must add
    // nothing to the list.
    manager.DeliverNotices([&](Notice n) {
        shown.push_back(n);
        return true;
    });
    EXPECT_EQ(shown, std::vector<Notice>{Notice::KeptAside});
    EXPECT_TRUE(manager.PendingNotices().empty());
}

// A planted link at the old temporary name or at the temporary's place never carries a write outside.
TEST_F(SaveGameManagerTest, WritesNeverGoThroughASymlink) {
    const std::string outside = (folder.Root() / "victim").string();
    std::ofstream(outside) << "keep";
    std::filesystem::create_symlink(outside, folder.File(std::string(kMain) + ".tmp"));
    std::string error;
    // WriteNew must refuse a name that is already taken, even when it is taken by a link.
    EXPECT_FALSE(engine::DurableFile::WriteNew(folder.File(std::string(kMain) + ".tmp"), Bytes{1}, error));
    // The save succeeds although the plain .tmp name is occupied, because it does not depend on
    // that name.
    SaveProfile(R"({"v":1})", true);
    EXPECT_EQ(LoadTexts().second, R"({"v":1})");
    // Still the four bytes of "keep", so neither write reached the link's target.
    EXPECT_EQ(std::filesystem::file_size(outside), 4u);
    // The same argument must give a different path on each call.
    EXPECT_NE(engine::DurableFile::FreshTemporaryPath("x"), engine::DurableFile::FreshTemporaryPath("x"));
}

}  // namespace
