#pragma once
// The player's daily state: five missions with progress and claim flags, the login gift calendar and the
// fighter trials used today, saved as the block "dailytask". Missions and trials restart when the day of the
// year of network time changes; the calendar moves on by one gift per network day with a claim.

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"
#include "game/RewardData.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ConfigDailyMissionRecord;

class DailyTaskManager : public Corvane::SingletonMono<DailyTaskManager>, public Corvane::ISaveData {
public:
    static constexpr const char* kBlockName = "dailytask";
    static constexpr const char* kInvalidId = "[DailyTaskManager] Input mission id is invalid!!!";
    static constexpr float kResetCheckSeconds = 60;
    // The mission every claim advances.
    static constexpr int kClaimMissionId = 5;

    // Mission id -> value, in the order ids were first entered; saved as the two arrays "_keys" and "_values".
    template <typename V>
    struct Dictionary {
        std::vector<std::pair<int, V>> entries;
        const V* Find(int key) const;
        V& At(int key, V fresh);
    };
    using DailyTaskProgress = Dictionary<int>;
    using DailyTaskClaimed = Dictionary<bool>;

    struct SaveGameData {
        int SAVE_VERSION = 1;
        int CurrentDay = -1;
        DailyTaskProgress DailyMissionProgress;
        DailyTaskClaimed DailyMissionClaimed;
        int FreeTryUsed = 0;
        int DailyRewardDayChecked = -1;
        int DailyRewardClaimedTime = 0;
    };

    static inline engine::Event<> EventOnDailyMissionUpdated;
    static inline engine::Event<> EventDailyRewardUpdated;

    // Missions; an id the table lacks logs kInvalidId and changes nothing.
    void UpdateMissionProgress(int id, int amount);
    bool CanClaimMission(int id) const;
    int GetMissionProgress(int id) const;
    bool IsMissionClaimed(int id) const;
    // Grants the reward (a fighter once, whatever the multiplier) with its popup; false when not claimable.
    bool ClaimMisson(int id, int multiplier);
    void ResetDailyMission();

    // Fighter trials.
    bool CanFreeTry() const;
    void UseFreeTry();
    // Seconds from the device clock to its next UTC midnight.
    int NextResetRemainSeconds() const;

    // The login calendar.
    bool HasDailyReward() const;
    // None once every day is claimed; a fighter already owned gives the day's alternative.
    std::optional<RewardData> GetCurrentDailyReward() const;
    // Nothing unless a gift is due today: the back key and a late video cannot claim twice.
    void ClaimDailyReward(int rewardMultiplier);
    int GetDailyRewardClaimedTime() const { return mData.DailyRewardClaimedTime; }
    // Pushes the calendar when a gift is due and it is not shown yet.
    void CheckDailyReward();
    // The reset test: a new network day restarts missions and trials.
    void CheckReset();

    const SaveGameData& Data() const { return mData; }

    nlohmann::ordered_json GetData() override;
    // Bad or partial text starts what is missing fresh; the block is rewritten after every load.
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    void Start() override;

    static SaveGameData ParseSaveData(const std::string& data);
    // The mission's record, or null (with the log line) when the loaded table lacks it.
    static const ConfigDailyMissionRecord* Mission(int id);

private:
    engine::Routine CRCheckReset(float interval);
    void FillMissingMissions();

    SaveGameData mData;
    bool dataChanged_ = false;
};

template <typename V>
const V* DailyTaskManager::Dictionary<V>::Find(int key) const {
    for (const auto& [k, v] : entries)
        if (k == key) return &v;
    return nullptr;
}

template <typename V>
V& DailyTaskManager::Dictionary<V>::At(int key, V fresh) {
    for (auto& [k, v] : entries)
        if (k == key) return v;
    return entries.emplace_back(key, fresh).second;
}
