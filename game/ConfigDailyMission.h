#pragma once
// The daily missions, keyed by the mission ids the game feeds progress to.

#include "game/BNDataTable.h"
#include "game/RewardData.h"

#include <array>
#include <string>
#include <utility>

struct ConfigDailyMissionRecord {
    int id = 0;
    std::string desciption;
    int target = 0;
    RewardData reward_info;

    static constexpr auto KeyFields() { return std::array{std::pair{std::string_view("id"), &ConfigDailyMissionRecord::id}}; }
};

class ConfigDailyMission : public BNDataTable<ConfigDailyMissionRecord> {};

void from_json(const nlohmann::json& j, ConfigDailyMissionRecord& r);
void from_json(const nlohmann::json& j, ConfigDailyMission& t);
