#pragma once
// Daily missions and the login gift calendar, saved as the block "dailytask".

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

class DailyTaskManager : public Corvane::SingletonMono<DailyTaskManager>, public Corvane::PlaceholderSaveBlock {
public:
    DailyTaskManager() : PlaceholderSaveBlock("dailytask") {}
    static inline engine::Event<> EventDailyRewardUpdated;
    // The login calendar comes with the daily missions; until then no gift is due.
    static bool HasDailyReward() { return false; }
    // Until the daily missions exist these count nothing.
    void UseFreeTry() {}
    bool CanFreeTry() const { return true; }
    // Seconds to the next daily reset.
    int NextResetRemainSeconds() const;
    void UpdateMissionProgress(int /*missionId*/, int /*amount*/) {}
};
