/*
 * Declares one row of the opponent's tuning and the table of such rows. Rows are keyed by id,
 * while GetAiLevel gathers those that share a difficulty, so several may carry the same diffcult
 * value.
 */
#pragma once
// The computer opponent's levels: chances (percentages), ranges (world distances) and delays (seconds), by difficulty.

#include "game/BNDataTable.h"

#include <array>
#include <utility>
#include <vector>

// The field names double as the JSON keys, spelled exactly as here, so renaming one means changing
// the data as well.
struct ConfigAIRecord {
    int id = 0;
    int diffcult = 0;
    float melee_range = 0;
    float defend_move_range = 0;
    float strong_atk_range = 0;
    int defend_rate = 0;
    int counter_atk_rate = 0;
    int counter_strong_atk_rate = 0;
    int counter_counter_rate = 0;
    int counter_block_rate = 0;
    int block_counter_rate = 0;
    int melee_rate = 0;
    int atk_combo_rate = 0;
    int atk_strong_rate = 0;
    int counter_tate = 0;
    int stop_atk_rate = 0;
    int dash_counter_rate = 0;
    int dash_atk_combo_rate = 0;
    int dash_atk_strong_rate = 0;
    int dash_atk_counter_rate = 0;
    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;
    float action_delay = 0;
    float think_delay = 0;

    // Only id can be the key; any other primaryKeyName makes lookups find nothing.
    static constexpr auto KeyFields() { return std::array{std::pair{std::string_view("id"), &ConfigAIRecord::id}}; }
};

// Every key listed here is required: a row that lacks one throws, and ReadDataTable logs and drops
// it. A field missing from this list would keep its 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ConfigAIRecord, id, diffcult, melee_range, defend_move_range, strong_atk_range, defend_rate,
                                   counter_atk_rate, counter_strong_atk_rate, counter_counter_rate, counter_block_rate,
                                   block_counter_rate, melee_rate, atk_combo_rate, atk_strong_rate, counter_tate, stop_atk_rate,
                                   dash_counter_rate, dash_atk_combo_rate, dash_atk_strong_rate, dash_atk_counter_rate,
                                   normal_skill_rate, super_skill_rate, charge_rate, transorm_rate, action_delay, think_delay)

class ConfigAI : public BNDataTable<ConfigAIRecord> {
public:
    // Every record of that difficulty, in table order.
    std::vector<const ConfigAIRecord*> GetAiLevel(int difficult) const;
};

void from_json(const nlohmann::json& j, ConfigAI& t);
