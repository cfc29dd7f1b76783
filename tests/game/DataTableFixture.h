/*
 * Gives each test its own folder as the engine's resource root and writes the JSON files that the
 * loaders then find there. The constructor makes the folder, remembers the old roots and switches
 * over, and the destructor undoes this. Write and the helpers built on it take names without an
 * extension, while the static row makers only build JSON for WriteTable. Errors gathered by the
 * base fixture are counted with ErrorsContaining.
 */
#pragma once
// A temporary asset folder for data tables and fighter definitions, with what was logged at error level.

#include "support/EngineFixture.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

class DataTableFixture : public EngineFixture {
protected:
    DataTableFixture() {
        // The running test's name goes into the folder name, so tests in parallel processes do not
        // overwrite each other's files.
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("kiclash-tables-") + test->test_suite_name() + "-" + test->name();
        // Parameterized tests have slashes in their names, which would otherwise create nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');
        root = std::filesystem::temp_directory_path() / name;
        // Clears what a run that ended early may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "DataTable");
        std::filesystem::create_directories(root / "CharacterInfo");
        // Has to come before SetRoots, or the roots to restore would be lost.
        saved = engine::Resources::Roots();
        engine::Resources::SetRoots({root});
        engine::Log::SetConsoleEnabled(false);
    }
    ~DataTableFixture() override {
        engine::Log::SetConsoleEnabled(true);
        // The old roots go back before the folder is deleted, so the engine is not left pointing
        // at a missing one.
        engine::Resources::SetRoots(saved);
        std::filesystem::remove_all(root);
    }

    // The stream is a temporary and closes at the end of the statement, so the text can be read
    // once this returns. It creates no folders: rel has to lie in one made by the constructor.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / (rel + ".json")) << text; }
    void WriteTable(const std::string& name, const std::vector<nlohmann::json>& rows) {
        Write("DataTable/" + name, nlohmann::json{{"primaryKeyName", "id"}, {"records", rows}}.dump());
    }
    // maxKI is a float so that tests can pass halves and check their rounding.
    void WriteDefinition(const std::string& name, int maxHP, float maxKI, int totalDamage) {
        Write("CharacterInfo/" + name, nlohmann::json{{"name", name}, {"maxHP", maxHP}, {"maxKI", maxKI}, {"TotalDamage", totalDamage}}.dump());
    }

    static nlohmann::json FighterRow(int id, const std::string& levels, const std::string& priceType = "GOLD", int price = 0) {
        return {{"id", id}, {"name", "F" + std::to_string(id)}, {"level_data", levels}, {"ai_level", 0},
                {"unlock_price", price}, {"price_type", priceType}};
    }
    static nlohmann::json AIRow(int id, int difficult) {
        // Keys are spelled like the fields of the record, such as diffcult. The loader refuses a
        // row that lacks one like think_delay, so the loop below gives all the rates, ranges and
        // delays a value.
        nlohmann::json row{{"id", id}, {"diffcult", difficult}};
        for (const char* f : {"melee_range", "defend_move_range", "strong_atk_range", "defend_rate", "counter_atk_rate",
                              "counter_strong_atk_rate", "counter_counter_rate", "counter_block_rate", "block_counter_rate",
                              "melee_rate", "atk_combo_rate", "atk_strong_rate", "counter_tate", "stop_atk_rate",
                              "dash_counter_rate", "dash_atk_combo_rate", "dash_atk_strong_rate", "dash_atk_counter_rate",
                              "normal_skill_rate", "super_skill_rate", "charge_rate", "transorm_rate", "action_delay", "think_delay"})
            row[f] = 1;
        return row;
    }

    // One good row in every table.
    void WriteValidTables() {
        WriteDefinition("A_1", 1000, 100, 80);
        WriteTable("ConfigBattleMap", {{{"id", 0}, {"name", "M"}, {"prefab", "Map1"}}});
        WriteTable("ConfigFighter", {FighterRow(0, "A_1")});
        WriteTable("ConfigAI", {AIRow(0, 0)});
        WriteTable("ConfigDailyMission", {{{"id", 1}, {"desciption", "d"}, {"target", 1}, {"reward_info", {{"Type", 0}, {"Amount", 5}}}}});
    }

    int ErrorsContaining(const std::string& text) const {
        // Counts lines, so a line that holds the text twice counts once.
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](auto& e) { return e.find(text) != std::string::npos; }));
    }

    std::filesystem::path root;
    std::vector<std::filesystem::path> saved;
};

}  // namespace testsupport
