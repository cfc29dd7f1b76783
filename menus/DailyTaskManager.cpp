/*
 * Keeps the daily state in one record, mData, and applies the day's rules to it. Loading parses
 * the block, adds entries for configured missions and tests the day; the routine begun in Start
 * repeats that test once server time is known. CurrentDay ties the parts together: its change
 * restarts missions and trials, and the calendar compares it with the day of the last claim.
 * Changes raise dataChanged_ for the save system, and two static events tell screens to look
 * again.
 */
#include "menus/DailyTaskManager.h"

#include "engine/core/Log.h"
#include "framework/TimeServer.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigDailyReward.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "game/Saturating.h"
#include "menus/DailyTaskPopup.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "services/GameRemoteConfig.h"
#include "services/GameTracking.h"

#include <algorithm>
#include <cmath>

namespace {

using nlohmann::json;

// Gives an empty list until the table is loaded, so loops over it do nothing. kNone is static
// because a reference to it is returned.
const std::vector<ConfigDailyMissionRecord>& MissionRows() {
    static const std::vector<ConfigDailyMissionRecord> kNone;
    const auto& table = ConfigDataManager::configDailyMission;
    return table ? table->records : kNone;
}

// Takes integer JSON numbers only: 3 is read, while 3.0, a quoted 3 or a missing key gives the
// fallback.
int WholeOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? SaturateToInt(it->get<std::int64_t>()) : fallback;
}

// The two arrays paired up to the shorter one; entries of the wrong kind are skipped.
template <typename V>
DailyTaskManager::Dictionary<V> ReadDictionary(const json& object, const char* key) {
    DailyTaskManager::Dictionary<V> dictionary;
    auto it = object.find(key);
    // The is_object test must come first, since value() throws on any other kind of JSON.
    if (it == object.end() || !it->is_object()) return dictionary;
    const json& keys = it->value("_keys", json::array());
    const json& values = it->value("_values", json::array());
    if (!keys.is_array() || !values.is_array()) return dictionary;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        if (!keys[i].is_number_integer()) continue;
        // Writing through At means a repeated id keeps its first position and takes its last valid
        // value.
        int id = SaturateToInt(keys[i].get<std::int64_t>());
        if constexpr (std::is_same_v<V, bool>) {
            if (values[i].is_boolean()) dictionary.At(id, false) = values[i].get<bool>();
        } else {
            // Negative saved progress is raised to 0.
            if (values[i].is_number_integer()) dictionary.At(id, 0) = std::max(0, SaturateToInt(values[i].get<std::int64_t>()));
        }
    }
    return dictionary;
}

template <typename V>
nlohmann::ordered_json WriteDictionary(const DailyTaskManager::Dictionary<V>& dictionary) {
    nlohmann::ordered_json out;
    // Both arrays are created up front so that an empty dictionary is written as two empty arrays.
    out["_keys"] = nlohmann::ordered_json::array();
    out["_values"] = nlohmann::ordered_json::array();
    for (const auto& [k, v] : dictionary.entries) {
        out["_keys"].push_back(k);
        out["_values"].push_back(v);
    }
    return out;
}

// Multiplies in 64 bits, where two ints cannot overflow, then narrows: 2 * 2000000000 ends at
// 2147483647.
int SaturatingMul(int a, int b) { return SaturateToInt(static_cast<std::int64_t>(a) * b); }

}  // namespace

// Loading.

DailyTaskManager::SaveGameData DailyTaskManager::ParseSaveData(const std::string& data) {
    SaveGameData record;
    // The false argument turns parse exceptions off: malformed text gives a discarded value, which
    // fails the is_object test below.
    json object = data.empty() ? json() : json::parse(data, nullptr, false);
    if (!object.is_object()) {
        if (!data.empty()) engine::Log::Warning("Daily tasks unreadable, starting fresh");
        return record;
    }
    // Each field falls back on its own, so one bad entry does not cost the others. A missing
    // CurrentDay stays -1, which no day of the year equals, so the next day test resets.
    record.SAVE_VERSION = WholeOr(object, "SAVE_VERSION", record.SAVE_VERSION);
    record.CurrentDay = WholeOr(object, "CurrentDay", record.CurrentDay);
    record.DailyMissionProgress = ReadDictionary<int>(object, "DailyMissionProgress");
    record.DailyMissionClaimed = ReadDictionary<bool>(object, "DailyMissionClaimed");
    record.FreeTryUsed = std::max(0, WholeOr(object, "FreeTryUsed", 0));
    record.DailyRewardDayChecked = WholeOr(object, "DailyRewardDayChecked", record.DailyRewardDayChecked);
    record.DailyRewardClaimedTime = std::max(0, WholeOr(object, "DailyRewardClaimedTime", 0));
    return record;
}

// The key names must match those in ParseSaveData, or a field reads back as its default.
nlohmann::ordered_json DailyTaskManager::GetData() {
    nlohmann::ordered_json j;
    j["SAVE_VERSION"] = mData.SAVE_VERSION;
    j["CurrentDay"] = mData.CurrentDay;
    j["DailyMissionProgress"] = WriteDictionary(mData.DailyMissionProgress);
    j["DailyMissionClaimed"] = WriteDictionary(mData.DailyMissionClaimed);
    j["FreeTryUsed"] = mData.FreeTryUsed;
    j["DailyRewardDayChecked"] = mData.DailyRewardDayChecked;
    j["DailyRewardClaimedTime"] = mData.DailyRewardClaimedTime;
    return j;
}

void DailyTaskManager::SetData(const std::string& data) {
    mData = ParseSaveData(data);
    FillMissingMissions();
    CheckReset();
    dataChanged_ = true;
}

// At inserts only absent ids, so saved progress and flags survive. Entries of missions that are no
// longer configured stay in the record.
void DailyTaskManager::FillMissingMissions() {
    for (const auto& row : MissionRows()) {
        mData.DailyMissionProgress.At(row.id, 0);
        mData.DailyMissionClaimed.At(row.id, false);
    }
}

void DailyTaskManager::RegisterSaveData() { Corvane::SaveGameManager::I().RegisterMandatoryData(kBlockName, this); }

// The day.

void DailyTaskManager::Start() { StartRoutine(CRCheckReset(kResetCheckSeconds)); }

engine::Routine DailyTaskManager::CRCheckReset(float interval) {
    auto known = engine::WaitUntil{[] { return Corvane::TimeServer::I() && Corvane::TimeServer::I()->IsServerTime(); }};
    co_await known;
    for (;;) {
        // Tests as soon as server time is known, then once per interval, so a running game notices
        // a new day within about a minute.
        CheckReset();
        co_await engine::WaitForSeconds{interval};
    }
}

void DailyTaskManager::CheckReset() {
    Corvane::TimeServer* server = Corvane::TimeServer::I();
    if (!server || !server->IsServerTime()) return;
    int today = server->CurrentDateTime().DayOfYear();
    // Any difference counts as a new day, so 365 to 1 at the turn of the year resets just as 41 to
    // 42 does.
    if (today == mData.CurrentDay) return;
    // Stored before ResetDailyMission raises its event, so handlers that ask about the day already
    // see the new one.
    mData.CurrentDay = today;
    ResetDailyMission();
    mData.FreeTryUsed = 0;
    dataChanged_ = true;
    // A new day may bring a gift: screens that offer it look again.
    EventDailyRewardUpdated.Invoke();
}

// Missions.

const ConfigDailyMissionRecord* DailyTaskManager::Mission(int id) {
    const auto& table = ConfigDataManager::configDailyMission;
    if (!table) return nullptr;  // not loaded yet: its loading logs that
    const ConfigDailyMissionRecord* record = table->GetRecord(id);
    if (!record) engine::Log::Error(kInvalidId);
    return record;
}

void DailyTaskManager::UpdateMissionProgress(int id, int amount) {
    if (!Mission(id)) return;
    int& progress = mData.DailyMissionProgress.At(id, 0);
    // Progress stays between 0 and the int maximum: 2 with an amount of -5 gives 0. The reference
    // points into the entries vector, so it is used up before handlers run that might add entries.
    progress = std::max(0, SaturatingAdd(progress, amount));
    // Steps that leave the mission unclaimable, or already claimed, notify nobody.
    if (EventOnDailyMissionUpdated.Count() > 0 && CanClaimMission(id)) EventOnDailyMissionUpdated.Invoke();
    dataChanged_ = true;
}

bool DailyTaskManager::CanClaimMission(int id) const {
    const ConfigDailyMissionRecord* record = Mission(id);
    return record && !IsMissionClaimed(id) && GetMissionProgress(id) >= record->target;
}

// An id without an entry reads as 0, and none is inserted.
int DailyTaskManager::GetMissionProgress(int id) const {
    const int* progress = mData.DailyMissionProgress.Find(id);
    return progress ? *progress : 0;
}

bool DailyTaskManager::IsMissionClaimed(int id) const {
    if (!Mission(id)) return false;
    const bool* claimed = mData.DailyMissionClaimed.Find(id);
    return claimed && *claimed;
}

bool DailyTaskManager::ClaimMisson(int id, int multiplier) {
    if (!CanClaimMission(id)) return false;
    const RewardData reward = Mission(id)->reward_info;
    // A fighter reward's amount stands for a fighter, not a quantity, so it must not be
    // multiplied.
    if (multiplier > 1 && reward.Type == RewardType::CHARACTER) multiplier = 1;
    GameTracking::TrackDailyMission(id);
    std::function<void()> showTokens;
    // The multiplier covers the event bonus too: mission 3 claimed double brings 2 * 10 = 20
    // tokens.
    if (LimitedEventManager::I().IsActivateNow()) {
        // Granted now: a Menu-layer push that clears the reward popup drops its callback.
        int bonus = SaturatingMul(multiplier, DailyTaskPopup::GetEventBonusAmount(id));
        LimitedEventManager::I().ClaimReward(RewardType::TOKEN, bonus, GlobalInfo::UIPopupDailyTask, false, nullptr);
        showTokens = [bonus] {
            MenuNav::PushIfBuilt(GlobalInfo::UIPopupRewardEvent, {RewardEventType::TOKEN, bonus, std::function<void()>()});
        };
    }
    // Flagged before the payout, so anything that asks while the reward is granted finds the
    // mission already claimed.
    mData.DailyMissionClaimed.At(id, false) = true;
    GameData::I().ClaimReward(reward.Type, SaturatingMul(multiplier, reward.CurrentAmount()), GlobalInfo::UIPopupDailyTask, true,
                              std::move(showTokens));
    // Claiming mission 5 counts here as well, but it is flagged by then, so only its number rises.
    UpdateMissionProgress(kClaimMissionId, 1);
    // Needed in addition to the call above, which notifies only when mission 5 has become
    // claimable.
    EventOnDailyMissionUpdated.Invoke();
    dataChanged_ = true;
    return true;
}

// Leaves trials and the calendar alone, so the popup's refresh offer can run it in the middle of a
// day. Entries are refilled before the event, so handlers read zeros.
void DailyTaskManager::ResetDailyMission() {
    mData.DailyMissionProgress.entries.clear();
    mData.DailyMissionClaimed.entries.clear();
    FillMissingMissions();
    EventOnDailyMissionUpdated.Invoke();
    dataChanged_ = true;
}

// Trials.

bool DailyTaskManager::CanFreeTry() const { return mData.FreeTryUsed < GameRemoteConfig::MaxTrialPerDay; }

// Counts the trial without testing the limit; CanFreeTry is the separate check.
void DailyTaskManager::UseFreeTry() {
    mData.FreeTryUsed = SaturatingAdd(mData.FreeTryUsed, 1);
    dataChanged_ = true;
}

// The day turns at midnight UTC.
int DailyTaskManager::NextResetRemainSeconds() const {
    constexpr double kDay = 86400;
    // fmod keeps the sign of its input, so a negative time is shifted by a day below. One hour
    // after midnight 82800 seconds remain; exactly at midnight the result is 86400, not 0.
    double intoDay = std::fmod(Corvane::Utility::GetCurrentTimeSecond(), kDay);
    return static_cast<int>(kDay - (intoDay < 0 ? intoDay + kDay : intoDay));
}

// The calendar.

bool DailyTaskManager::HasDailyReward() const {
    const auto& days = GlobalInfo::I()->GetConfigDailyReward()->OriginReward;
    // On a fresh record both day fields are -1 and therefore equal, so no gift is due until the
    // network day is known.
    return mData.DailyRewardClaimedTime < static_cast<int>(days.size()) && mData.DailyRewardDayChecked != mData.CurrentDay;
}

std::optional<RewardData> DailyTaskManager::GetCurrentDailyReward() const {
    // The claimed count is also the index of the next gift: after 3 claims it is index 3, the
    // fourth day.
    return GlobalInfo::I()->GetConfigDailyReward()->RewardOfDay(mData.DailyRewardClaimedTime, mData.DailyRewardClaimedTime);
}

void DailyTaskManager::ClaimDailyReward(int rewardMultiplier) {
    if (!HasDailyReward()) return;
    std::optional<RewardData> reward = GetCurrentDailyReward();
    if (!reward) return;
    int amount = reward->Type == RewardType::CHARACTER ? reward->CurrentAmount() : SaturatingMul(rewardMultiplier, reward->CurrentAmount());
    GameData::I().ClaimReward(reward->Type, amount, GlobalInfo::UIPopupDailyGift, true, nullptr);
    // Tracked before the count rises, so the number sent is the zero-based index of this gift.
    GameTracking::TrackDailyReward(mData.DailyRewardClaimedTime);
    // The count moves only with a claim, so a missed day postpones a gift and does not skip it.
    // The line after it blocks a second claim until CurrentDay changes.
    mData.DailyRewardClaimedTime = SaturatingAdd(mData.DailyRewardClaimedTime, 1);
    mData.DailyRewardDayChecked = mData.CurrentDay;
    EventDailyRewardUpdated.Invoke();
    dataChanged_ = true;
}

void DailyTaskManager::CheckDailyReward() {
    if (Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIPopupDailyGift) || !HasDailyReward()) return;
    MenuNav::PushIfBuilt(GlobalInfo::UIPopupDailyGift);
}
