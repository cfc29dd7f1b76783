/*
 * Saves and loads the registered blocks as two scrambled files, one for mandatory and one for
 * optional blocks. Saving turns each block's JSON record into text, joins the texts into one
 * dictionary, XORs the bytes and swaps the file in by renames; loading runs the same path
 * backwards and gives each block its text. Both directions examine what is on disk first and move
 * an unusable file aside before its name is reused. The retry wait and the saving-off flag are
 * shared by both files, so trouble with one also holds back the other. Blocks must be registered
 * before Load to receive their text.
 */
#include "framework/save/SaveGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DurableFile.h"
#include "framework/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>

namespace Corvane {
namespace {

namespace DurableFile = engine::DurableFile;

// Keeps the failure count, and so the exponent in WriteFailed, bounded. At step 16 the doubled
// wait would be 10 x 2^15 = 327680 seconds, far past the longest wait, so the cap never shortens a
// wait.
constexpr int kLongestBackoffStep = 16;

std::string DumpCompact(const nlohmann::ordered_json& json) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw, and one bad string would then stop the whole save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AsText(const std::vector<std::uint8_t>& data) { return std::string(data.begin(), data.end()); }
std::vector<std::uint8_t> AsBytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

void Register(SaveGameManager::SaveGameDictionary& registry, const std::string& name, ISaveData* data) {
    // Refusing null here is what lets the save and load loops use every registered block without a
    // check.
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
        // The fresh start may throw as well; it is caught here so that the loop in LoadRegistry
        // still reaches the blocks after this one.
        try {
            block->SetData("");
        } catch (const std::exception&) {
            engine::Log::Error("Save block did not start fresh: {}", name);
        }
    }
}

bool Contains(const std::vector<SaveGameManager::Notice>& list, SaveGameManager::Notice notice) {
    return std::find(list.begin(), list.end(), notice) != list.end();
}

// The date of an aside copy's name and its number within that second (1 for the first).
std::pair<std::string, int> AsideOrder(const std::string& name, std::size_t dateStart) {
    constexpr std::size_t kDateLength = 15;
    std::string date = name.substr(dateStart, kDateLength);
    std::size_t rest = dateStart + kDateLength;
    // In "x.aside-20240301-120000-3" rest is at the dash after the 15 date characters, so the
    // number is read from one past it and gives 3. A name that ends with the date gives 1.
    int n = rest + 1 < name.size() ? std::atoi(name.c_str() + rest + 1) : 1;
    return {date, n};
}

// "<name>.aside-20240301-120000", then "-2", "-3" ... within the same second, always above the copies there.
std::string AsideName(const std::string& folder, const std::string& fileName) {
    DateTime now = Utility::GetCurrentTime();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string prefix = fileName + SaveGameManager::ASIDE_INFIX;
    const std::string base = prefix + stamp;
    // The highest number is taken, not the count of copies, because older ones may have been
    // removed: if only "-3" is left for this second, the next name ends in "-4".
    int last = 0;
    for (const std::string& taken : DurableFile::NamesStartingWith(folder, base))
        last = std::max(last, AsideOrder(taken, prefix.size()).second);
    return last == 0 ? base : base + "-" + std::to_string(last + 1);
}

// Every block saves a record, so a text of another JSON kind is damage too.
bool IsObjectText(const std::string& text) {
    // Looks past leading white space for the opening brace, so arrays, numbers and empty texts are
    // turned down before the full syntax check, which neither throws nor builds a value.
    std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{' && nlohmann::json::accept(text);
}

// Oldest first.
std::vector<std::string> AsideCopies(const std::string& folder, const std::string& fileName) {
    const std::string prefix = fileName + SaveGameManager::ASIDE_INFIX;
    std::vector<std::string> names = DurableFile::NamesStartingWith(folder, prefix);
    // The date has a fixed width, so its text order is its time order. The number is compared as
    // an integer, which puts "-10" after "-2"; plain name order would not.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return AsideOrder(a, prefix.size()) < AsideOrder(b, prefix.size());
    });
    return names;
}

}  // namespace

std::string_view SaveGameManager::NoticeTitle(Notice notice) {
    switch (notice) {
        case Notice::KeptAside: return "Saved game kept aside";
        case Notice::SavingOff: return "Saving is off";
        case Notice::CannotWrite: return "Cannot save";
    }
    return {};
}

std::string_view SaveGameManager::NoticeText(Notice notice) {
    switch (notice) {
        case Notice::KeptAside:
            return "Your saved progress could not be read. It was kept aside unchanged beside the save file, and "
                   "the game goes on from the last copy it could read.";
        case Notice::SavingOff:
            return "Your saved progress could not be read and could not be moved aside. To leave it untouched, "
                   "the game does not save until it is started again.";
        case Notice::CannotWrite:
            return "The game cannot write to its data folder. Your progress will be saved once the folder can be "
                   "written again.";
    }
    return {};
}

void SaveGameManager::ClearRegistries() {
    mMandatory.clear();
    mOptional.clear();
    savingOff_ = false;
    failedWrites_ = 0;
    retryAt_ = 0;
    raised_.clear();
    pending_.clear();
    logged_.clear();
}

// An empty show counts as one that could not tell the notice. The notices still waiting replace
// the pending list after the loop, so show must not cause a new notice to be raised while it runs.
void SaveGameManager::DeliverNotices(const std::function<bool(Notice)>& show) {
    std::vector<Notice> waiting;
    for (Notice notice : pending_) {
        if (show && show(notice)) continue;
        if (!Contains(logged_, notice)) {
            engine::Log::Info("{}", NoticeText(notice));
            logged_.push_back(notice);
        }
        waiting.push_back(notice);
    }
    pending_ = std::move(waiting);
}

void SaveGameManager::Raise(Notice notice) {
    // raised_ keeps a notice even after it was delivered and has left pending_, which is what
    // holds it to once per run.
    if (Contains(raised_, notice)) return;
    raised_.push_back(notice);
    pending_.push_back(notice);
}

// The pointer leads into entries and is good only as long as the dictionary lives unchanged. Null
// means the file has no such block, while an empty text means its saved value was damaged;
// LoadRegistry treats both as nothing saved.
const std::string* SaveGameManager::LoadGameDictionary::Find(std::string_view name) const {
    for (auto& [key, text] : entries)
        if (key == name) return &text;
    return nullptr;
}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) { Register(mMandatory, name, data); }
void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) { Register(mOptional, name, data); }

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    // A failed write here starts the retry wait, so the optional save right after it is refused as
    // well. Its blocks keep their changed flags and go out with a later save.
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
    // DataChanged stands first in the condition so that every block is asked, even after one has
    // already reported a change.
    for (auto& [name, block] : registry) anyChanged = block->DataChanged() || anyChanged;
    if (!anyChanged) return;
    std::vector<std::pair<std::string, std::string>> texts;
    try {
        // All texts are collected before the disk is touched, so a block that throws leaves the
        // old file and all the changed flags as they were.
        for (auto& [name, block] : registry) texts.emplace_back(name, DumpCompact(block->GetData()));
    } catch (const std::exception&) {
        engine::Log::Error("Save block could not be written");
        return;
    }
    if (!SaveToFile(fileName, AsBytes(EncodeDictionary(texts)), hasBackup)) return;
    for (auto& [name, block] : registry) block->SetDataChanged(false);
}

void SaveGameManager::LoadRegistry(SaveGameDictionary& registry, const std::string& fileName) {
    // With no blocks to fill, the files are not even examined, so nothing is moved aside on behalf
    // of an empty registry.
    if (registry.empty()) return;
    std::optional<LoadGameDictionary> dictionary = ReadBestDictionary(fileName);
    for (auto& [name, block] : registry) {
        const std::string* text = dictionary ? dictionary->Find(name) : nullptr;
        GiveText(name, block, text ? *text : std::string());
    }
}

// The file first, then its backup, then a copy kept aside that reads again (the old device key came back);
// a file damaged inside is used only when no intact one exists. Whatever cannot be used is kept aside.
std::optional<SaveGameManager::LoadGameDictionary> SaveGameManager::ReadBestDictionary(const std::string& fileName) {
    const std::string folder = Utility::GetSavePath();
    const std::string backupName = "_" + fileName;
    // Both files are read into memory before either is moved, so what could be read of them is
    // still at hand for the last line, when they may already lie under other names.
    Examined main = Examine(folder + fileName);
    Examined backup = Examine(folder + backupName);
    // The backup first, so that the main file's copy is the newest.
    KeepAsideIfUnusable(backup, folder, backupName, fileName);
    KeepAsideIfUnusable(main, folder, fileName, fileName);
    if (main.kind == Examined::Kind::Usable) return main.dictionary;
    if (backup.kind == Examined::Kind::Usable) return backup.dictionary;
    if (auto recovered = RecoverFromAside(folder, fileName)) return recovered;
    // Reached only when no intact copy was found anywhere. Blocks whose text survived in the
    // damaged file get it back, and the others start from their defaults.
    return main.dictionary ? main.dictionary : backup.dictionary;
}

std::optional<SaveGameManager::LoadGameDictionary> SaveGameManager::RecoverFromAside(const std::string& folder,
                                                                                     const std::string& fileName) {
    std::vector<std::string> copies = AsideCopies(folder, fileName);
    // Walks from the newest copy to the oldest and stops at the first intact one. The copy itself
    // stays where it is; its content reaches the main file with a later save.
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        Examined copy = Examine(folder + *it);
        if (copy.kind != Examined::Kind::Usable) continue;
        engine::Log::Info("Save progress recovered from a copy kept aside");
        return copy.dictionary;
    }
    return std::nullopt;
}

// Sorts a file into missing, usable or unusable without changing anything on disk. A file
// scrambled under another device key normally fails to decode and so counts as unusable, yet the
// same bytes can pass here again once the old key is back.
SaveGameManager::Examined SaveGameManager::Examine(const std::string& path) {
    Examined result;
    std::vector<std::uint8_t> data;
    switch (DurableFile::ReadAll(path, data, result.reason, MAX_SAVE_BYTES)) {
        case DurableFile::ReadResult::Missing: return result;
        case DurableFile::ReadResult::Failed: result.kind = Examined::Kind::Unusable; return result;
        case DurableFile::ReadResult::Read: break;
    }
    SimpleEncrypt(data);
    result.dictionary = DecodeDictionary(AsText(data));
    // The dictionary stays in the result even when it is not intact, since ReadBestDictionary may
    // fall back on its readable part.
    bool intact = result.dictionary && result.dictionary->complete;
    result.kind = intact ? Examined::Kind::Usable : Examined::Kind::Unusable;
    if (!result.dictionary) result.reason = "does not decode";
    else if (!intact) result.reason = "damaged inside";
    return result;
}

// True means that the name is now free or holds a usable file, so the caller may go on to write
// there.
bool SaveGameManager::KeepAsideIfUnusable(const Examined& file, const std::string& folder, const std::string& name,
                                          const std::string& fileName) {
    if (file.kind != Examined::Kind::Unusable) return true;
    std::string error;
    // The aside name is built from fileName and not from name, so the main file and its backup
    // share one series of copies and one limit.
    const std::string aside = AsideName(folder, fileName);
    if (!DurableFile::Rename(folder + name, folder + aside, error)) {
        engine::Log::Error("Save file unusable ({}) and not kept aside: {}", file.reason, error);
        // From here on SaveToFile refuses to write, which keeps the unreadable file from being
        // replaced.
        TurnSavingOff();
        return false;
    }
    engine::Log::Error("Save file unusable ({}), kept aside", file.reason);
    if (!DurableFile::SyncFolder(folder, error)) engine::Log::Error("Save folder not flushed: {}", error);
    // The oldest go, never the one just kept (the device clock may have gone back).
    std::vector<std::string> copies = AsideCopies(folder, fileName);
    std::erase(copies, aside);
    // The copy just kept counts towards the limit: with three others, i = 0 passes (3 < 4) and i =
    // 1 does not (4 < 4), so one goes and three remain in all. Adding on the left avoids an
    // unsigned subtraction that would wrap when there are few copies.
    for (std::size_t i = 0; i + MAX_ASIDE_COPIES < copies.size() + 1; ++i) DurableFile::RemoveQuietly(folder + copies[i]);
    Raise(Notice::KeptAside);
    return true;
}

void SaveGameManager::TurnSavingOff() {
    if (savingOff_) return;
    savingOff_ = true;
    engine::Log::Error("Saving is off for this run");
    Raise(Notice::SavingOff);
}

// One log line and one notice for a run of failures; the waits between tries grow to minutes.
bool SaveGameManager::WriteFailed(const std::string& error) {
    if (failedWrites_ == 0) {
        engine::Log::Error("Save write failed: {}", error);
        Raise(Notice::CannotWrite);
    }
    failedWrites_ = std::min(failedWrites_ + 1, kLongestBackoffStep);
    // The waits run 10, 20, 40, 80 and 160 seconds, then stay at 300, because the sixth step would
    // be 320.
    double wait = std::min(kFirstRetrySeconds * std::pow(2.0, failedWrites_ - 1), kLongestRetrySeconds);
    retryAt_ = engine::Time::realtimeSinceStartupAsDouble() + wait;
    return false;
}

// Resetting the count ends the run of failures, so a later failure is logged again and starts from
// the shortest wait.
void SaveGameManager::WriteSucceeded() {
    if (failedWrites_ > 0) engine::Log::Info("Save written again");
    failedWrites_ = 0;
    retryAt_ = 0;
}

// Written under a fresh name beside the file and renamed over it, so a stop at any point leaves the old file
// or the new one. Only a file that decodes becomes the backup, and a file that cannot be used is kept aside
// before anything takes its name.
bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<std::uint8_t> data, bool hasBackup) {
    // A refusal returns false just as a failed write does, so SaveRegistry leaves the changed
    // flags set and the data goes out later.
    if (savingOff_ || engine::Time::realtimeSinceStartupAsDouble() < retryAt_) return false;
    const std::string folder = Utility::GetSavePath();
    const std::string target = folder + fileName;
    const Examined current = Examine(target);
    // The backup is checked only when this save may rotate over it; otherwise its name is not
    // touched.
    if (hasBackup && !KeepAsideIfUnusable(Examine(folder + "_" + fileName), folder, "_" + fileName, fileName)) return false;
    if (!KeepAsideIfUnusable(current, folder, fileName, fileName)) return false;
    // False for a missing file as well as for one just moved aside. In both cases there is nothing
    // to rotate, and the existing backup stays.
    const bool targetUsable = current.kind == Examined::Kind::Usable;
    // data was passed by value, so scrambling it in place does not reach the caller's bytes.
    SimpleEncrypt(data);
    const std::string temporary = DurableFile::FreshTemporaryPath(target);
    std::string error;
    // The new content is written in full before any existing file is renamed, so a full disk costs
    // only the temporary file.
    if (!DurableFile::WriteNew(temporary, data, error)) {
        DurableFile::RemoveQuietly(temporary);
        return WriteFailed(error);
    }
    if (stopAfter_ == WriteStep::AfterTemporaryFile) return false;
    // A failed rotation is only logged: the new save matters more than the backup, and the rename
    // below still replaces the target.
    if (hasBackup && targetUsable && !DurableFile::Rename(target, folder + "_" + fileName, error))
        engine::Log::Error("Save backup failed: {}", error);
    if (stopAfter_ == WriteStep::AfterBackupRotation) return false;
    // After a rotation the target name is empty until this rename. A stop in between leaves the
    // previous save under the backup name, where ReadBestDictionary finds it.
    if (!DurableFile::Rename(temporary, target, error)) {
        DurableFile::RemoveQuietly(temporary);
        return WriteFailed(error);
    }
    // The new file is already in place here, but without the flush its rename may not survive a
    // power loss. It therefore counts as a failed write, and the blocks are saved again later.
    if (!DurableFile::SyncFolder(folder, error)) return WriteFailed(error);
    WriteSucceeded();
    return true;
}

// Goes on to the backup only when the main file is missing; a read error ends the search. Unlike
// ReadBestDictionary, it does not check that the bytes decode, and it moves nothing aside.
bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<std::uint8_t>& data, bool /*hasBackup*/) {
    const std::string folder = Utility::GetSavePath();
    for (const std::string& path : {folder + fileName, folder + "_" + fileName}) {
        std::string error;
        switch (DurableFile::ReadAll(path, data, error, MAX_SAVE_BYTES)) {
            case DurableFile::ReadResult::Missing:
                continue;
            case DurableFile::ReadResult::Failed:
                engine::Log::Error("Save read failed: {}", error);
                return false;
            case DurableFile::ReadResult::Read:
                SimpleEncrypt(data);
                return true;
        }
    }
    return false;
}

void SaveGameManager::SimpleEncrypt(std::vector<std::uint8_t>& data) { SimpleEncrypt(data, Utility::GetUDID()); }

void SaveGameManager::SimpleEncrypt(std::vector<std::uint8_t>& data, std::string_view key) {
    // An empty key would make the remainder below a division by zero.
    if (key.empty()) key = FALLBACK_KEY;
    // The key repeats along the data: with a key of 3 bytes, byte 4 is combined with key byte 1. A
    // second pass with the same key restores the data.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
}

// Names and texts go into two arrays matched by position, and each record stays a string inside
// the outer JSON. One block "a" gives {"_keys":["a"],"_values":["{\"x\":1}"]}. DecodeDictionary
// relies on this pairing.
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

// Pairs that do not fit (a key that is no text, a text that is no JSON object, a key twice, arrays of unequal
// length) mark the dictionary damaged; their blocks get no text.
std::optional<SaveGameManager::LoadGameDictionary> SaveGameManager::DecodeDictionary(std::string_view text) {
    // With exceptions turned off, text that does not parse comes back as a discarded value, which
    // is the usual outcome for bytes unscrambled with the wrong key.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto keys = json.find("_keys");
    auto values = json.find("_values");
    if (keys == json.end() || values == json.end() || !keys->is_array() || !values->is_array()) return std::nullopt;
    LoadGameDictionary dictionary;
    dictionary.complete = keys->size() == values->size();
    std::set<std::string> seen;
    // Stops at the shorter array: three keys with two values give the first two pairs, and the
    // dictionary is already marked incomplete.
    for (std::size_t i = 0; i < keys->size() && i < values->size(); ++i) {
        const auto& key = (*keys)[i];
        const auto& value = (*values)[i];
        // The type is tested first because reading a non-string key as text would throw. Of two
        // equal keys the first keeps its text and the second is dropped.
        if (!key.is_string() || !seen.insert(key.get<std::string>()).second) {
            dictionary.complete = false;
            continue;
        }
        bool valid = value.is_string() && IsObjectText(value.get_ref<const std::string&>());
        if (!valid) dictionary.complete = false;
        dictionary.entries.emplace_back(key.get<std::string>(), valid ? value.get<std::string>() : std::string());
    }
    return dictionary;
}

}  // namespace Corvane
