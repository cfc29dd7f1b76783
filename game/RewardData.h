#pragma once
// Reward records: what the game pays (gold and diamonds pay twice their stored amount) and the limited
// event's own record, which pays its amount unchanged.

#include "game/Saturating.h"

#include <nlohmann/json.hpp>

#include <string>

enum class RewardType { GOLD = 0, DIAMOND = 1, CHARACTER = 2, CUSTOM = 3, TOKEN = 4 };
enum class RewardEventType { TOKEN = 0, CHARACTER = 1, CUSTOM = 2 };

struct RewardData {
    RewardType Type = RewardType::GOLD;
    int Amount = 0;  // the stored amount; a fighter id for CHARACTER

    // Every shown or granted amount goes through this.
    int CurrentAmount() const { return Type == RewardType::GOLD || Type == RewardType::DIAMOND ? SaturatingAdd(Amount, Amount) : Amount; }
    int OriginAmount() const { return Amount; }
    RewardData DuplicateData() const { return *this; }
};

struct RewardDataEvent {
    RewardEventType Type = RewardEventType::TOKEN;
    int Amount = 0;

    int CurrentAmount() const { return Amount; }
    int OriginAmount() const { return Amount; }
    RewardDataEvent DuplicateData() const { return *this; }
};

inline void from_json(const nlohmann::json& j, RewardData& r) {
    r.Type = static_cast<RewardType>(j.value("Type", 0));
    r.Amount = j.value("Amount", 0);
}

inline void from_json(const nlohmann::json& j, RewardDataEvent& r) {
    r.Type = static_cast<RewardEventType>(j.value("Type", 0));
    r.Amount = j.value("Amount", 0);
}

// How a reward's amount reads on the screens: "x200". Built by appending: GCC 12 warns falsely on
// "x" + std::to_string(...) when optimised.
inline std::string AmountLabel(int amount) { return std::string("x").append(std::to_string(amount)); }
