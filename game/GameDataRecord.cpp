// The profile record as JSON and back.

#include "game/GameData.h"
#include "game/JsonRead.h"

#include <algorithm>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Enumerators are stored by number, so {HARD, EASY} becomes [2, 0]. Renumbering an enum would
// change the meaning of profiles already saved.
template <typename E>
ordered_json EnumArray(const std::vector<E>& values) {
    ordered_json out = ordered_json::array();
    for (E v : values) out.push_back(static_cast<int>(v));
    return out;
}

// Starting from array() makes an empty list come out as [] and not null, which ReadProgress would
// skip as not being an array.
ordered_json ProgressToJson(const std::vector<CharacterSaveInfo>& progress) {
    ordered_json out = ordered_json::array();
    for (const auto& c : progress)
        out.push_back({{"_Id", c.Id()}, {"_CurrentLevel", c.CurrentLevel()}, {"_CurrentPiece", c.CurrentPiece()}});
    return out;
}

// The map is stored as two parallel arrays: entries 3->1 and 7->2 become _keys [3, 7] and _values
// [1, 2]. ReadUnlockProgress pairs them again by index, so both must be filled in the same loop.
ordered_json UnlockProgressToJson(const GameData::UnlockProgress& progress) {
    ordered_json keys = ordered_json::array();
    ordered_json values = ordered_json::array();
    for (auto [id, count] : progress.entries) {
        keys.push_back(id);
        values.push_back(count);
    }
    ordered_json out = ordered_json::object();
    out["_keys"] = std::move(keys);
    out["_values"] = std::move(values);
    return out;
}

// Levels outside locked/owned are brought back into range; an id listed twice keeps one entry, owned
// when any copy was.
void ReadProgress(const json& object, std::vector<CharacterSaveInfo>& out) {
    auto* list = JsonRead::Member(object, "CharacterProgress");
    if (!list || !list->is_array()) return;
    for (const auto& element : *list) {
        if (!element.is_object()) continue;
        // Declared inside the loop so that each element starts from these values and a field it
        // lacks cannot inherit the previous fighter's.
        int id = -1, level = 0, piece = 0;
        JsonRead::Whole(element, "_Id", id);
        JsonRead::Whole(element, "_CurrentLevel", level);
        JsonRead::Whole(element, "_CurrentPiece", piece);
        // Clamped before the merge, so the comparison below sees only 0 or 1: a stored 5 becomes
        // 1, a stored -2 becomes 0.
        level = std::clamp(level, 0, 1);
        // The first copy of an id keeps its place and its piece count; a later one can only raise
        // the level. Id 4 with level 0 and 10 pieces, then id 4 with level 1 and 3 pieces, ends as
        // level 1 with 10 pieces.
        auto same = std::find_if(out.begin(), out.end(), [id](const CharacterSaveInfo& c) { return c.Id() == id; });
        if (same == out.end())
            out.emplace_back(id, level, piece);
        else if (level > same->CurrentLevel())
            *same = CharacterSaveInfo(id, level, same->CurrentPiece());
    }
}

// Pairs beyond the shorter array, and ids listed twice, are dropped.
void ReadUnlockProgress(const json& object, GameData::UnlockProgress& out) {
    auto* dictionary = JsonRead::Member(object, "AdsUnlockProgress");
    if (!dictionary || !dictionary->is_object()) return;
    std::vector<int> keys, values;
    JsonRead::WholeArray(*dictionary, "_keys", keys);
    JsonRead::WholeArray(*dictionary, "_values", values);
    // For _keys [3, 3, 7] and _values [1, 2] only 3->1 is kept: the second 3 is already known, and
    // 7 has no value. The first count wins, even when a later one is higher.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        bool known = std::any_of(out.entries.begin(), out.entries.end(), [&](auto& e) { return e.first == keys[i]; });
        if (!known) out.entries.emplace_back(keys[i], values[i]);
    }
}

// An element that cannot be read becomes EASY and is not skipped, so the difficulties after it
// keep their positions.
void ReadDifficulties(const json& object, std::vector<GameDifficult>& out) {
    auto* list = JsonRead::Member(object, "ModeDifficult");
    if (!list || !list->is_array()) return;
    // Cleared only once the list is known to be an array; a missing one leaves the caller's values
    // alone, and loaded values are never appended to old ones.
    out.clear();
    for (const auto& element : *list) {
        GameDifficult d = GameDifficult::EASY;
        JsonRead::Enum(element, static_cast<int>(GameDifficult::NUM), d);
        out.push_back(d);
    }
}

}  // namespace

// ordered_json keeps insertion order, so the sequence of these assignments is the order in the
// save. Each key must be spelled as in RecordFromJson; a new field needs a line in both functions.
nlohmann::ordered_json ToJson(const GameData::SaveGameData& r) {
    ordered_json j = ordered_json::object();
    j["SAVE_VERSION"] = r.SAVE_VERSION;
    j["SoftCurrency"] = r.SoftCurrency;
    j["HardCurrency"] = r.HardCurrency;
    j["WinRecord"] = r.WinRecord;
    j["LostRecord"] = r.LostRecord;
    j["BoosterNum"] = r.BoosterNum;
    j["CharacterProgress"] = ProgressToJson(r.CharacterProgress);
    j["MatchCount"] = r.MatchCount;
    j["AdsUnlockProgress"] = UnlockProgressToJson(r.AdsUnlockProgress);
    j["StoryModeProgress"] = r.StoryModeProgress;
    j["StoryModeTimeLock"] = r.StoryModeTimeLock;
    // The library writes a vector of std::uint8_t as a plain array of numbers, not as binary, so
    // the ranks can be read back like the other whole-number arrays.
    j["StoryModeCompleteRank"] = r.StoryModeCompleteRank;
    j["StoryModePlayTime"] = r.StoryModePlayTime;
    j["UnlockedFighter"] = r.UnlockedFighter;
    j["RateStatus"] = r.RateStatus;
    j["SoundStatus"] = r.SoundStatus;
    j["MusicStatus"] = r.MusicStatus;
    j["VibrationStatus"] = r.VibrationStatus;
    j["CurrentGameMode"] = static_cast<int>(r.CurrentGameMode);
    j["ModeDifficult"] = EnumArray(r.ModeDifficult);
    j["LastSelectFighters"] = r.LastSelectFighters;
    j["IsDoneTutorial"] = r.IsDoneTutorial;
    j["TutorialStep"] = r.TutorialStep;
    j["SessionNumber"] = r.SessionNumber;
    j["NextFreeGoldTime"] = r.NextFreeGoldTime;
    j["NextFreeDiamondTime"] = r.NextFreeDiamondTime;
    j["AdsGiftClaimed"] = r.AdsGiftClaimed;
    j["NextCasinoTime"] = r.NextCasinoTime;
    j["CasinoSpinTime"] = r.CasinoSpinTime;
    j["LocalPushHeroClaimed"] = r.LocalPushHeroClaimed;
    return j;
}

// Arrays that are missing stay empty here (the team selection aside); the migration gives them their size.
GameData::SaveGameData RecordFromJson(const nlohmann::json& o, bool& hasSelection) {
    using namespace JsonRead;
    // The record starts with its fresh values and the readers overwrite what they find, which is
    // how a missing field keeps its default.
    GameData::SaveGameData r;
    // These two lists have filled defaults. Emptying them lets a missing array be told from a
    // saved one; the other lists, apart from the selection, start empty anyway.
    r.BoosterNum.clear();
    r.ModeDifficult.clear();
    Whole(o, "SAVE_VERSION", r.SAVE_VERSION);
    Whole(o, "SoftCurrency", r.SoftCurrency);
    Whole(o, "HardCurrency", r.HardCurrency);
    Whole(o, "WinRecord", r.WinRecord);
    Whole(o, "LostRecord", r.LostRecord);
    WholeArray(o, "BoosterNum", r.BoosterNum);
    ReadProgress(o, r.CharacterProgress);
    Whole(o, "MatchCount", r.MatchCount);
    ReadUnlockProgress(o, r.AdsUnlockProgress);
    Whole(o, "StoryModeProgress", r.StoryModeProgress);
    Real(o, "StoryModeTimeLock", r.StoryModeTimeLock);
    WholeArray(o, "StoryModeCompleteRank", r.StoryModeCompleteRank);
    WholeArray(o, "StoryModePlayTime", r.StoryModePlayTime);
    WholeArray(o, "UnlockedFighter", r.UnlockedFighter);
    Flag(o, "RateStatus", r.RateStatus);
    Flag(o, "SoundStatus", r.SoundStatus);
    Flag(o, "MusicStatus", r.MusicStatus);
    Flag(o, "VibrationStatus", r.VibrationStatus);
    // Enum takes the value itself and not an object with a key, so the member is looked up first.
    // The bound of 5 covers VERSUS (0) to STORY (4).
    if (auto* mode = Member(o, "CurrentGameMode")) Enum(*mode, GameData::kModeCount, r.CurrentGameMode);
    ReadDifficulties(o, r.ModeDifficult);
    // Reported separately because a missing selection leaves the default {-1, 2}, which a saved
    // profile can hold as well; the record alone could not tell the two apart.
    hasSelection = WholeArray(o, "LastSelectFighters", r.LastSelectFighters, -1);
    Flag(o, "IsDoneTutorial", r.IsDoneTutorial);
    Whole(o, "TutorialStep", r.TutorialStep);
    Whole(o, "SessionNumber", r.SessionNumber);
    Text(o, "NextFreeGoldTime", r.NextFreeGoldTime);
    Text(o, "NextFreeDiamondTime", r.NextFreeDiamondTime);
    Whole(o, "AdsGiftClaimed", r.AdsGiftClaimed);
    Text(o, "NextCasinoTime", r.NextCasinoTime);
    Whole(o, "CasinoSpinTime", r.CasinoSpinTime);
    Flag(o, "LocalPushHeroClaimed", r.LocalPushHeroClaimed);
    return r;
}
