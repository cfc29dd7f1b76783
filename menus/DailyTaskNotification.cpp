/*
 * Shows its own object while some configured mission is claimable; an unloaded table hides it.
 */
#include "menus/DailyTaskNotification.h"

#include "engine/core/GameObject.h"
#include "game/ConfigDataManager.h"
#include "menus/DailyTaskManager.h"

void DailyTaskNotification::Awake() {
    UpdateStatus();
    // Bound in Awake because UpdateStatus may deactivate this object, which must still hear the
    // event that shows it again.
    updated_ = DailyTaskManager::EventOnDailyMissionUpdated.Subscribe([this] { UpdateStatus(); });
}

void DailyTaskNotification::UpdateStatus() {
    bool claimable = false;
    if (const auto& table = ConfigDataManager::configDailyMission)
        for (const auto& row : table->records) claimable = claimable || DailyTaskManager::I()->CanClaimMission(row.id);
    gameObject()->SetActive(claimable);
}
