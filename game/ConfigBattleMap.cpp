/*
 * Reads the battle maps; at() throws on a missing key, so ReadDataTable drops that row.
 */
#include "game/ConfigBattleMap.h"

void from_json(const nlohmann::json& j, ConfigBattleMapRecord& r) {
    j.at("id").get_to(r.id);
    j.at("name").get_to(r.name);
    j.at("prefab").get_to(r.prefab);
}

void from_json(const nlohmann::json& j, ConfigBattleMap& t) { ReadDataTable(j, t, "ConfigBattleMap"); }
