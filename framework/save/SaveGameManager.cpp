#include "framework/save/SaveGameManager.h"

#include "engine/core/Log.h"
#include "framework/Utility.h"
#include "framework/save/SaveFileIO.h"

#include <exception>
#include <set>

namespace Corvane {
namespace {

std::string DumpCompact(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AsText(const std::vector<std::uint8_t>& data) { return std::string(data.begin(), data.end()); }
std::vector<std::uint8_t> AsBytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

void Register(SaveGameManager::SaveGameDictionary& registry, const std::string& name, ISaveData* data) {
    if (!data) {
        engine::Log::Error("Save block without object: {}", name);
        return;
    }
    for (auto& [key, block] : registry)
        if (key == name) {
            block = data;
            return;
        }
    registry.emplace_back(name, data);
}

// A block that cannot take its text starts from its defaults; the other blocks still load.
void GiveText(const std::string& name, ISaveData* block, const std::string& text) {
    try {
        block->SetData(text);
    } catch (const std::exception&) {
        engine::Log::Error("Save block did not load: {}", name);
        try {
            block->SetData("");
        } catch (const std::exception&) {
            engine::Log::Error("Save block did not start fresh: {}", name);
        }
    }
}

}  // namespace

const std::string* SaveGameManager::LoadGameDictionary::Find(std::string_view name) const {
    for (auto& [key, text] : entries)
        if (key == name) return &text;
    return nullptr;
}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) { Register(mMandatory, name, data); }
void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) { Register(mOptional, name, data); }

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) SaveRegistry(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
    if (optional) SaveRegistry(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadRegistry(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME);
}

// Every block is written whenever one changed, so the file always holds a consistent set. The flags are
// cleared only once the file is on disk: a failed write is tried again at the next save.
void SaveGameManager::SaveRegistry(SaveGameDictionary& registry, const std::string& fileName, bool hasBackup) {
    bool anyChanged = false;
    for (auto& [name, block] : registry) anyChanged = block->DataChanged() || anyChanged;
    if (!anyChanged) return;
    std::vector<std::pair<std::string, std::string>> texts;
    try {
        for (auto& [name, block] : registry) texts.emplace_back(name, DumpCompact(block->GetData()));
    } catch (const std::exception&) {
        engine::Log::Error("Save block could not be written");
        return;
    }
    if (!SaveToFile(fileName, AsBytes(EncodeDictionary(texts)), hasBackup)) return;
    for (auto& [name, block] : registry) block->SetDataChanged(false);
}

void SaveGameManager::LoadRegistry(SaveGameDictionary& registry, const std::string& fileName) {
    std::optional<LoadGameDictionary> dictionary = ReadBestDictionary(fileName);
    for (auto& [name, block] : registry) {
        const std::string* text = dictionary ? dictionary->Find(name) : nullptr;
        GiveText(name, block, text ? *text : std::string());
    }
}

// The file first, then its backup; a file damaged inside is used only when no intact one exists.
std::optional<SaveGameManager::LoadGameDictionary> SaveGameManager::ReadBestDictionary(const std::string& fileName) {
    std::optional<LoadGameDictionary> damaged;
    for (const std::string& name : {fileName, "_" + fileName}) {
        std::vector<std::uint8_t> data;
        if (!LoadFromFile(name, data, false)) continue;
        std::optional<LoadGameDictionary> dictionary = DecodeDictionary(AsText(data));
        if (!dictionary) {
            engine::Log::Error("Save file does not decode");
            continue;
        }
        if (dictionary->complete) return dictionary;
        engine::Log::Error("Save file is damaged inside");
        if (!damaged) damaged = std::move(dictionary);
    }
    return damaged;
}

bool SaveGameManager::IsReadableSave(const std::string& path) {
    std::vector<std::uint8_t> data;
    std::string error;
    if (SaveFileIO::ReadAll(path, data, error) != SaveFileIO::ReadResult::Read) return false;
    SimpleEncrypt(data);
    auto dictionary = DecodeDictionary(AsText(data));
    return dictionary && dictionary->complete;
}

// Written beside the file and renamed over it, so a stop at any point leaves the old file or the new one.
// Only a file that decodes becomes the backup: a damaged file never replaces a good backup.
bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<std::uint8_t> data, bool hasBackup) {
    const std::string folder = Utility::GetSavePath();
    const std::string target = folder + fileName;
    const std::string temporary = target + ".tmp";
    std::string error;
    SimpleEncrypt(data);
    if (!SaveFileIO::WriteSynced(temporary, data, error)) {
        engine::Log::Error("Save write failed: {}", error);
        SaveFileIO::RemoveQuietly(temporary);
        return false;
    }
    if (mStopAfter == WriteStep::AfterTemporaryFile) return false;
    if (hasBackup && IsReadableSave(target) && !SaveFileIO::Rename(target, folder + "_" + fileName, error))
        engine::Log::Error("Save backup failed: {}", error);
    if (mStopAfter == WriteStep::AfterBackupRotation) return false;
    if (!SaveFileIO::Rename(temporary, target, error)) {
        engine::Log::Error("Save write failed: {}", error);
        SaveFileIO::RemoveQuietly(temporary);
        return false;
    }
    if (!SaveFileIO::SyncFolder(folder, error)) {
        engine::Log::Error("Save write failed: {}", error);
        return false;
    }
    return true;
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<std::uint8_t>& data, bool /*hasBackup*/) {
    const std::string folder = Utility::GetSavePath();
    for (const std::string& path : {folder + fileName, folder + "_" + fileName}) {
        std::string error;
        switch (SaveFileIO::ReadAll(path, data, error)) {
            case SaveFileIO::ReadResult::Missing:
                continue;
            case SaveFileIO::ReadResult::Failed:
                engine::Log::Error("Save read failed: {}", error);
                return false;
            case SaveFileIO::ReadResult::Read:
                SimpleEncrypt(data);
                return true;
        }
    }
    return false;
}

void SaveGameManager::SimpleEncrypt(std::vector<std::uint8_t>& data) { SimpleEncrypt(data, Utility::GetUDID()); }

void SaveGameManager::SimpleEncrypt(std::vector<std::uint8_t>& data, std::string_view key) {
    if (key.empty()) key = FALLBACK_KEY;
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
}

std::string SaveGameManager::EncodeDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (auto& [name, text] : entries) {
        keys.push_back(name);
        values.push_back(text);
    }
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    file["_keys"] = std::move(keys);
    file["_values"] = std::move(values);
    return DumpCompact(file);
}

// Pairs that do not fit (a key that is no text, a text that is no JSON, a key twice, arrays of unequal
// length) mark the dictionary damaged; their blocks get no text.
std::optional<SaveGameManager::LoadGameDictionary> SaveGameManager::DecodeDictionary(std::string_view text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto keys = json.find("_keys");
    auto values = json.find("_values");
    if (keys == json.end() || values == json.end() || !keys->is_array() || !values->is_array()) return std::nullopt;
    LoadGameDictionary dictionary;
    dictionary.complete = keys->size() == values->size();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < keys->size() && i < values->size(); ++i) {
        const auto& key = (*keys)[i];
        const auto& value = (*values)[i];
        if (!key.is_string() || !seen.insert(key.get<std::string>()).second) {
            dictionary.complete = false;
            continue;
        }
        bool valid = value.is_string() && nlohmann::json::accept(value.get_ref<const std::string&>());
        if (!valid) dictionary.complete = false;
        dictionary.entries.emplace_back(key.get<std::string>(), valid ? value.get<std::string>() : std::string());
    }
    return dictionary;
}

}  // namespace Corvane
