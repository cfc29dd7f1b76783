#pragma once
// What each game mode shows and pays: its description and the reward of a won match per difficulty, with the
// limited event's tokens beside it. One entry per mode, indexed by the mode's value.

#include "game/GameEnums.h"
#include "game/RewardData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct ConfigGameMode {
    std::string Description;
    std::vector<RewardData> Rewards;            // by difficulty; empty: the mode pays nothing
    std::vector<RewardDataEvent> RewardsEvent;  // by difficulty

    // Null when the mode pays nothing at that difficulty.
    const RewardData* RewardAt(GameDifficult difficulty) const;
    const RewardDataEvent* RewardEventAt(GameDifficult difficulty) const;
};

struct ConfigGameModes {
    std::vector<ConfigGameMode> Modes;
};

void from_json(const nlohmann::json& j, ConfigGameMode& c);
void from_json(const nlohmann::json& j, ConfigGameModes& c);
