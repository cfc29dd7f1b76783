/*
 * Holds the parsed story missions; reading them leaves MissionID at 0, so SetID must run once Data
 * is filled, and again if missions are added, removed or moved.
 */
#pragma once
// The story missions, in play order; a mission's id is its index.

#include "game/RewardData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

struct StoryModeMission {
    bool IsBoss = false;
    // -1 marks a slot for which the mission lists no fighter.
    std::array<int, 2> CharacterIds{-1, -1};
    int MapId = 0;
    RewardData Reward;
    int AILevel = 0;
    float HPScale = 1;
    float DamageScale = 1;
    int WaitTime = 0;
    int DiamondRequire = 0;
    int MissionID = 0;
};

struct ConfigStoryMode {
    std::vector<StoryModeMission> Data;
    void SetID() {
        for (std::size_t i = 0; i < Data.size(); ++i) Data[i].MissionID = static_cast<int>(i);
    }
};

void from_json(const nlohmann::json& j, StoryModeMission& m);
void from_json(const nlohmann::json& j, ConfigStoryMode& c);
