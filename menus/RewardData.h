#pragma once
// A reward record: its type and stored amount (a fighter id for CHARACTER).

#include <nlohmann/json.hpp>

enum class RewardType { GOLD = 0, DIAMOND = 1, CHARACTER = 2, CUSTOM = 3, TOKEN = 4 };

struct RewardData {
    RewardType Type = RewardType::GOLD;
    int Amount = 0;
};

inline void from_json(const nlohmann::json& j, RewardData& r) {
    r.Type = static_cast<RewardType>(j.value("Type", 0));
    r.Amount = j.value("Amount", 0);
}
