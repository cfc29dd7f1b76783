#pragma once
// The battle maps; the battle manager picks a record by index and loads its template below "Map/".

#include "game/BNDataTable.h"

#include <array>
#include <string>
#include <utility>

struct ConfigBattleMapRecord {
    int id = 0;
    std::string name;
    std::string prefab;

    static constexpr auto KeyFields() { return std::array{std::pair{std::string_view("id"), &ConfigBattleMapRecord::id}}; }
};

class ConfigBattleMap : public BNDataTable<ConfigBattleMapRecord> {};

void from_json(const nlohmann::json& j, ConfigBattleMapRecord& r);
void from_json(const nlohmann::json& j, ConfigBattleMap& t);
