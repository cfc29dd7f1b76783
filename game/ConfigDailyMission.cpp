/*
 * Reads the daily mission table from JSON; a record lacking one of its four fields makes at()
 * throw.
 */
#include "game/ConfigDailyMission.h"

void from_json(const nlohmann::json& j, ConfigDailyMissionRecord& r) {
    j.at("id").get_to(r.id);
    j.at("desciption").get_to(r.desciption);
    j.at("target").get_to(r.target);
    j.at("reward_info").get_to(r.reward_info);
}

void from_json(const nlohmann::json& j, ConfigDailyMission& t) { ReadDataTable(j, t, "ConfigDailyMission"); }
