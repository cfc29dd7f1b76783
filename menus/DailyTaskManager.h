#pragma once
// Daily missions and the login gift calendar, saved as the block "dailytask".

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"
#include "services/GameRemoteConfig.h"

#include <cstdint>

class DailyTaskManager : public Corvane::SingletonMono<DailyTaskManager>, public Corvane::PlaceholderSaveBlock {
public:
    DailyTaskManager() : PlaceholderSaveBlock("dailytask") {}
    static inline engine::Event<> EventDailyRewardUpdated;
    // The login calendar comes with the daily missions; until then no gift is due.
    static bool HasDailyReward() { return false; }
    // Free fighter tries of the day, at most the remote "max_trial"; the count and its daily reset come with the
    // daily missions' saved state, until then it counts for the run.
    void UseFreeTry() { ++mFreeTriesUsed; }
    bool CanFreeTry() const { return mFreeTriesUsed < GameRemoteConfig::MaxTrialPerDay; }
    // Seconds to the next daily reset.
    int NextResetRemainSeconds() const;
    void UpdateMissionProgress(int /*missionId*/, int /*amount*/) {}

private:
    std::int64_t mFreeTriesUsed = 0;
};
