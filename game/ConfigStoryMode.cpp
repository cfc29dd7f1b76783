/*
 * Reads the story missions from JSON; apart from CharacterIds, absent mission fields fall back to
 * defaults, and MissionID is not read but set by SetID.
 */
#include "game/ConfigStoryMode.h"

void from_json(const nlohmann::json& j, StoryModeMission& m) {
    m.IsBoss = j.value("IsBoss", false);
    auto ids = j.at("CharacterIds").get<std::vector<int>>();
    // Fits the list to two slots: [7] becomes {7, -1}, and [7, 8, 9] becomes {7, 8}.
    for (std::size_t i = 0; i < m.CharacterIds.size(); ++i) m.CharacterIds[i] = i < ids.size() ? ids[i] : -1;
    m.MapId = j.value("MapId", 0);
    if (j.contains("Reward")) m.Reward = j.at("Reward").get<RewardData>();
    m.AILevel = j.value("AILevel", 0);
    m.HPScale = j.value("HPScale", 1.0f);
    m.DamageScale = j.value("DamageScale", 1.0f);
    m.WaitTime = j.value("WaitTime", 0);
    m.DiamondRequire = j.value("DiamondRequire", 0);
}

void from_json(const nlohmann::json& j, ConfigStoryMode& c) { c.Data = j.at("Data").get<std::vector<StoryModeMission>>(); }
