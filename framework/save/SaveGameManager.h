#pragma once
// Keeps every saveable block of the game in one scrambled file in the data folder, with a backup of the
// previous good file.

#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"

#include <cstdint>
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

    // Tests start from empty registries.
    void ClearRegistries() {
        mMandatory.clear();
        mOptional.clear();
    }
    // Tests stop a write at one step, as if the process died there.
    enum class WriteStep { None, AfterTemporaryFile, AfterBackupRotation };
    void SetWriteStopForTests(WriteStep step) { mStopAfter = step; }

private:
    void SaveRegistry(SaveGameDictionary& registry, const std::string& fileName, bool hasBackup);
    void LoadRegistry(SaveGameDictionary& registry, const std::string& fileName);
    std::optional<LoadGameDictionary> ReadBestDictionary(const std::string& fileName);
    bool IsReadableSave(const std::string& path);

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
    WriteStep mStopAfter = WriteStep::None;
};

}  // namespace Corvane
