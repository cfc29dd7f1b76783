#pragma once
// Keeps every saveable block of the game in one scrambled file in the data folder, with a backup of the
// previous good file. A file it cannot read is never replaced: it is kept aside under a dated name.

#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane {

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";
    // Scrambles when the device reports no identifier, so the key is never empty.
    static constexpr std::string_view FALLBACK_KEY = "kiclash.save-scramble.v1";
    // A save is a few kilobytes; anything past this is not ours and is not read.
    static constexpr std::size_t MAX_SAVE_BYTES = 8u << 20;
    // Copies kept aside per save name; the oldest go first.
    static constexpr std::size_t MAX_ASIDE_COPIES = 3;
    static constexpr const char* ASIDE_INFIX = ".aside-";
    // After a failed write the next try waits, doubling from the first wait up to the longest.
    static constexpr double kFirstRetrySeconds = 10;
    static constexpr double kLongestRetrySeconds = 300;

    // What the player is told about the save; each is raised at most once per run.
    enum class Notice { KeptAside, SavingOff, CannotWrite };
    static std::string_view NoticeTitle(Notice notice);
    static std::string_view NoticeText(Notice notice);

    // Block name -> block, in registration order.
    using SaveGameDictionary = std::vector<std::pair<std::string, ISaveData*>>;
    // Block name -> saved text, in file order.
    struct LoadGameDictionary {
        std::vector<std::pair<std::string, std::string>> entries;
        // False when some block's text is not JSON: the file is damaged inside.
        bool complete = true;
        const std::string* Find(std::string_view name) const;
    };

    // The same name again replaces the block and keeps its place.
    void RegisterMandatoryData(const std::string& name, ISaveData* data);
    void RegisterOptionalData(const std::string& name, ISaveData* data);
    void Save(bool mandatory, bool optional, bool hasBackup);
    void Load(bool mandatory, bool optional);

    // Scrambles the bytes and writes them durably; with hasBackup a readable previous file becomes the backup.
    bool SaveToFile(const std::string& fileName, std::vector<std::uint8_t> data, bool hasBackup);
    // The file, else its backup, unscrambled; false with data unchanged when neither exists or on a read error.
    bool LoadFromFile(const std::string& fileName, std::vector<std::uint8_t>& data, bool hasBackup);
    // XOR with the device identifier; the same call unscrambles.
    static void SimpleEncrypt(std::vector<std::uint8_t>& data);
    static void SimpleEncrypt(std::vector<std::uint8_t>& data, std::string_view key);

    // The file text of the blocks' texts, compact.
    static std::string EncodeDictionary(const std::vector<std::pair<std::string, std::string>>& entries);
    // Null when the bytes are not the text of a dictionary.
    static std::optional<LoadGameDictionary> DecodeDictionary(std::string_view text);

    const SaveGameDictionary& MandatoryBlocks() const { return mMandatory; }

    // Hands each pending notice to show; one that show could not tell (false) is logged once and stays pending.
    void DeliverNotices(const std::function<bool(Notice)>& show);
    const std::vector<Notice>& PendingNotices() const { return pending_; }
    // Set when a file that cannot be read could not be kept aside: nothing is written for the rest of the run.
    bool IsSavingOff() const { return savingOff_; }
    // The next save is tried at once, whatever the wait after failed writes (the last save before quitting).
    void ClearRetryWait() { retryAt_ = 0; }

    // Tests start from empty registries and a fresh run.
    void ClearRegistries();
    // Tests stop a write at one step, as if the process died there.
    enum class WriteStep { None, AfterTemporaryFile, AfterBackupRotation };
    void SetWriteStopForTests(WriteStep step) { stopAfter_ = step; }

private:
    void SaveRegistry(SaveGameDictionary& registry, const std::string& fileName, bool hasBackup);
    void LoadRegistry(SaveGameDictionary& registry, const std::string& fileName);
    std::optional<LoadGameDictionary> ReadBestDictionary(const std::string& fileName);
    std::optional<LoadGameDictionary> RecoverFromAside(const std::string& folder, const std::string& fileName);

    // What one file on disk holds.
    struct Examined {
        enum class Kind { Missing, Usable, Unusable } kind = Kind::Missing;
        std::optional<LoadGameDictionary> dictionary;  // also the readable part of a file damaged inside
        std::string reason;
    };
    static Examined Examine(const std::string& path);
    // Moves the file `name` aside when its examination found it unusable; false (and saving off) when it cannot
    // be moved.
    bool KeepAsideIfUnusable(const Examined& file, const std::string& folder, const std::string& name,
                             const std::string& fileName);
    void TurnSavingOff();
    bool WriteFailed(const std::string& error);
    void WriteSucceeded();
    void Raise(Notice notice);

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
    WriteStep stopAfter_ = WriteStep::None;
    bool savingOff_ = false;
    int failedWrites_ = 0;
    double retryAt_ = 0;
    std::vector<Notice> raised_;
    std::vector<Notice> pending_;
    std::vector<Notice> logged_;
};

}  // namespace Corvane
