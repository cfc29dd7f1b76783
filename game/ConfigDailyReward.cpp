#include "game/ConfigDailyReward.h"

#include "game/GameData.h"

#include <nlohmann/json.hpp>

std::optional<RewardData> ConfigDailyReward::RewardOfDay(int day, int claimed) const {
    if (day < 0 || day >= static_cast<int>(OriginReward.size())) return std::nullopt;
    const auto index = static_cast<std::size_t>(day);
    const RewardData& origin = OriginReward[index];
    bool owned = origin.Type == RewardType::CHARACTER && GameData::I().IsUnlockedFighter(origin.Amount);
    if (day >= claimed && owned && index < AlternativeReward.size()) return AlternativeReward[index];
    return origin;
}

void from_json(const nlohmann::json& j, ConfigDailyReward& c) {
    c.OriginReward = j.value("OriginReward", std::vector<RewardData>());
    c.AlternativeReward = j.value("AlternativeReward", std::vector<RewardData>());
    c.EventReward = j.value("EventReward", std::vector<RewardDataEvent>());
    c.EventAlternativeReward = j.value("EventAlternativeReward", std::vector<RewardDataEvent>());
}
