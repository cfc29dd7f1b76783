#pragma once
// The fighter table: how each fighter is unlocked, its power-level definitions, and the statistics and
// list order derived at load from its first definition.

#include "engine/core/Math.h"
#include "game/BNDataTable.h"
#include "game/CurrencyType.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct ConfigFighterRecord {
    int id = 0;
    std::string name;
    std::string avatar;
    std::string avatar_full;
    std::string level_data;
    int ai_level = 0;
    int unlock_price = 0;
    CurrencyType price_type = CurrencyType::GOLD;

    // Set at load.
    engine::Color BackgroundColor = engine::Color::White();
    int SortPriority = 0;
    int ConfigHp = 0;
    int ConfigDmg = 0;
    int ConfigKi = 0;

    // The definition names, one per power level, lowest first.
    std::vector<std::string> GetLevelData() const;

    static constexpr auto KeyFields() { return std::array{std::pair{std::string_view("id"), &ConfigFighterRecord::id}}; }
};

class ConfigFighter : public BNDataTable<ConfigFighterRecord> {
public:
    static constexpr int kNoMinimum = 9999999;
    static constexpr int kNoMaximum = -9999999;

    // Over all records, for the stat bars of the fighter lists.
    static inline int MinHp = kNoMinimum, MaxHp = kNoMaximum, DeltaHp = 0;
    static inline int MinDmg = kNoMinimum, MaxDmg = kNoMaximum, DeltaDmg = 0;
    static inline int MinKi = kNoMinimum, MaxKi = kNoMaximum, DeltaKi = 0;

    // Drops fighters whose definitions do not load, then sets every record's statistics, card colour
    // (from the palette, by colour index) and sort key, and the table-wide minima, maxima and deltas.
    void UpdateGlobalStat(std::span<const engine::Color> heroBackgroundColor);

private:
    void RejectFightersWithoutDefinitions();
    static void UpdateStat(ConfigFighterRecord& record);
    static void UpdateUIInfo(ConfigFighterRecord& record, int index, std::span<const engine::Color> heroBackgroundColor);
    static void ResetGlobalStat();
    static void AddToGlobalStat(const ConfigFighterRecord& record);
};

void from_json(const nlohmann::json& j, ConfigFighterRecord& r);
void from_json(const nlohmann::json& j, ConfigFighter& t);
