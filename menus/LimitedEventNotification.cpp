/*
 * Asks the milestones in order and stops at the first that can be claimed.
 */
#include "menus/LimitedEventNotification.h"

#include "menus/LimitedEventManager.h"

bool LimitedEventNotification::IsDue() const {
    for (int i = 0; i < static_cast<int>(LimitedEventManager::kMilestoneCount); ++i)
        if (LimitedEventManager::I().CanClaimMilestone(i)) return true;
    return false;
}
