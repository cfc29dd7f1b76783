/*
 * Picks the gift for one day of the normal or event login calendar and reads the four gift lists
 * from JSON. Both calendars share DayOf, which asks GameData whether a day's fighter is owned; a
 * list missing from the JSON stays empty.
 */
#include "game/ConfigDailyReward.h"

#include "game/GameData.h"

#include <nlohmann/json.hpp>

namespace {

template <typename Reward, typename Type>
std::optional<Reward> DayOf(const std::vector<Reward>& origins, const std::vector<Reward>& alternatives, Type character, int day, int claimed) {
    if (day < 0 || day >= static_cast<int>(origins.size())) return std::nullopt;
    const auto index = static_cast<std::size_t>(day);
    const Reward& origin = origins[index];
    // For a character gift, Amount holds the fighter's id, not a quantity.
    bool owned = origin.Type == character && GameData::I().IsUnlockedFighter(origin.Amount);
    // With claimed at 3, day 2 keeps its original gift even if its fighter is now owned, while day
    // 3 switches to its alternative.
    if (day >= claimed && owned && index < alternatives.size()) return alternatives[index];
    return origin;
}

}  // namespace

std::optional<RewardData> ConfigDailyReward::RewardOfDay(int day, int claimed) const {
    return DayOf(OriginReward, AlternativeReward, RewardType::CHARACTER, day, claimed);
}

std::optional<RewardDataEvent> ConfigDailyReward::EventRewardOfDay(int day, int claimed) const {
    return DayOf(EventReward, EventAlternativeReward, RewardEventType::CHARACTER, day, claimed);
}

void from_json(const nlohmann::json& j, ConfigDailyReward& c) {
    c.OriginReward = j.value("OriginReward", std::vector<RewardData>());
    c.AlternativeReward = j.value("AlternativeReward", std::vector<RewardData>());
    c.EventReward = j.value("EventReward", std::vector<RewardDataEvent>());
    c.EventAlternativeReward = j.value("EventAlternativeReward", std::vector<RewardDataEvent>());
}
