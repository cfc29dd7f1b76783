#pragma once
// Daily missions and the login gift calendar, saved as the block "dailytask".

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

class DailyTaskManager : public Corvane::SingletonMono<DailyTaskManager>, public Corvane::PlaceholderSaveBlock {
public:
    DailyTaskManager() : PlaceholderSaveBlock("dailytask") {}
    // Until the daily missions exist these count nothing.
    void UseFreeTry() {}
    bool CanFreeTry() const { return true; }
    // Seconds to the next daily reset.
    int NextResetRemainSeconds() const;
    void UpdateMissionProgress(int /*missionId*/, int /*amount*/) {}
};
