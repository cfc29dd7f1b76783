#pragma once
// The login calendars: the gift of each day in order, and the gift that replaces a day's fighter the player
// already owns; the same two lists for the limited event's calendar.

#include "game/RewardData.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

struct ConfigDailyReward {
    std::vector<RewardData> OriginReward;
    std::vector<RewardData> AlternativeReward;
    std::vector<RewardDataEvent> EventReward;
    std::vector<RewardDataEvent> EventAlternativeReward;

    // The gift shown for `day` once `claimed` gifts were taken: a fighter already owned on a day still to come
    // gives that day's alternative (when the list has one). None past the last day.
    std::optional<RewardData> RewardOfDay(int day, int claimed) const;
    // The same for the event calendar.
    std::optional<RewardDataEvent> EventRewardOfDay(int day, int claimed) const;
};

void from_json(const nlohmann::json& j, ConfigDailyReward& c);
