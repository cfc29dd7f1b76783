/*
 * Writes JSON tables into the fixture's temporary folder, starts a ConfigDataManager on them and
 * checks its callback, its loaded tables and the error log. The files have to be in place before
 * Init, which reads them in its first pass. A table that cannot be loaded holds back the callback,
 * while a bad row is dropped and the rest goes on. The loaded tables and the lists derived from
 * them are static, so the tests read them through the class and not through the manager.
 */
#include "game/DataTableFixture.h"

#include "engine/core/GameObject.h"
#include "game/ConfigDataManager.h"

namespace {

class ConfigDataManagerTest : public testsupport::DataTableFixture {
protected:
    // A fresh manager each time; the singleton would keep the first one.
    ConfigDataManager* NewManager() { return engine::CreateGameObject("ConfigDataManager")->AddComponent<ConfigDataManager>(); }
    // True when the callback ran.
    bool InitAndWait(ConfigDataManager* manager) {
        // The thirty frames matter when loading fails: they show that the callback does not run
        // later and that a waiting manager does not log its error on each frame.
        bool called = false;
        manager->Init([&] { called = true; });
        Tick(30);
        return called;
    }
};

TEST_F(ConfigDataManagerTest, LoadsEveryTableAndRunsTheCallbackAtOnceWhenDone) {
    WriteValidTables();
    auto* manager = NewManager();
    int calls = 0;
    manager->Init([&] { ++calls; });
    EXPECT_EQ(calls, 1);  // all tables there: one pass, same frame
    EXPECT_TRUE(manager->InitDone());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Kept to show that a second Init runs its callback again but leaves the same table object in
    // place, so pointers into it stay good.
    auto fighters = ConfigDataManager::configFighter;
    manager->Init([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ConfigDataManager::configFighter, fighters);
    ASSERT_NE(ConfigDataManager::configDailyMission->GetRecord(1), nullptr);
    EXPECT_EQ(ConfigDataManager::configDailyMission->GetRecord(1)->reward_info.Amount, 5);
    EXPECT_EQ(ConfigDataManager::configBattleMap->records.at(0).prefab, "Map1");
}

TEST_F(ConfigDataManagerTest, TableThatDoesNotLoadHoldsStartUpWithOneLogLine) {
    struct Case {
        const char* table;
        const char* text;  // null: the file is missing
    };
    // The last two rows cover both kinds of bad content: text that ends too early to be JSON, and
    // valid JSON whose records is an object instead of an array.
    const std::vector<Case> cases{
        {"ConfigBattleMap", nullptr}, {"ConfigFighter", nullptr},          {"ConfigAI", nullptr},
        {"ConfigDailyMission", nullptr}, {"ConfigFighter", R"({"records": [)"}, {"ConfigAI", R"({"records": {}})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + (c.text ? " malformed" : " missing"));
        // Without this a table loaded in the previous case could be served from the cache, and the
        // missing or malformed file would go unnoticed.
        engine::Resources::ClearCache();
        WriteValidTables();
        if (c.text)
            Write(std::string("DataTable/") + c.table, c.text);
        else
            std::filesystem::remove(root / "DataTable" / (std::string(c.table) + ".json"));
        errors.clear();
        auto* manager = NewManager();
        EXPECT_FALSE(InitAndWait(manager));
        EXPECT_FALSE(manager->InitDone());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("DataTable/") + c.table), std::string::npos) << errors[0];
    }
}

TEST_F(ConfigDataManagerTest, BadRowsAreRejectedWithOneLogLineEach) {
    WriteValidTables();
    WriteDefinition("B_1", 900, 60, 70);
    // The row is taken by value, so the field is dropped from a copy.
    auto bad = [](nlohmann::json row, const char* drop) {
        row.erase(drop);
        return row;
    };
    // Rows are refused in two stages. Rows 1, 2, 3, 6 and 8 fail while being read: unknown name,
    // wrong case, missing price_type, missing level_data, number for text. Fighters 4 and 5 read
    // well but name a missing definition, so their message says fighter instead of row. One
    // missing level is enough: 5 falls although B_1 exists.
    WriteTable("ConfigFighter", {FighterRow(0, "A_1"), FighterRow(1, "A_1", "HERO"), FighterRow(2, "A_1", "gold"),
                                 bad(FighterRow(3, "A_1"), "price_type"), FighterRow(4, "Missing_1"),
                                 FighterRow(5, "B_1,Missing_2"), bad(FighterRow(6, "A_1"), "level_data"), FighterRow(7, "B_1"),
                                 {{"id", 8}, {"name", "F8"}, {"level_data", "A_1"}, {"ai_level", 0}, {"unlock_price", 0}, {"price_type", 2}}});
    WriteTable("ConfigAI", {AIRow(0, 0), bad(AIRow(1, 1), "think_delay"), AIRow(2, 2)});
    // The second map has text for its id, so the log can name it only by its position, 1.
    WriteTable("ConfigBattleMap", {{{"id", 0}, {"name", "M"}, {"prefab", "Map1"}}, {{"id", "one"}, {"name", "M"}, {"prefab", "Map2"}}});

    auto* manager = NewManager();
    EXPECT_TRUE(InitAndWait(manager));
    std::vector<int> kept;
    for (auto& r : ConfigDataManager::configFighter->records) kept.push_back(r.id);
    EXPECT_EQ(kept, (std::vector<int>{0, 7}));
    EXPECT_EQ(ErrorsContaining("ConfigFighter row 1 rejected: unknown price type HERO"), 1);
    for (const char* line : {"ConfigFighter row 2 rejected", "ConfigFighter row 3 rejected", "ConfigFighter fighter 4 rejected",
                             "ConfigFighter fighter 5 rejected", "ConfigFighter row 6 rejected", "ConfigFighter row 8 rejected",
                             "ConfigAI row 1 rejected", "ConfigBattleMap row 1 rejected"})
        EXPECT_EQ(ErrorsContaining(line), 1) << line;
    EXPECT_EQ(ConfigDataManager::configAI->records.size(), 2u);
    EXPECT_EQ(ConfigDataManager::configBattleMap->records.size(), 1u);
}

TEST_F(ConfigDataManagerTest, FightersAreGroupedByPriceTypeSortedByPrice) {
    WriteValidTables();
    // Gold prices 0, 900 and 300 must come out as ids 0, 4, 2, and diamond prices 50 and 10 as ids
    // 3, 1.
    WriteTable("ConfigFighter", {FighterRow(0, "A_1"), FighterRow(1, "A_1", "DIAMOND", 50), FighterRow(2, "A_1", "GOLD", 900),
                                 FighterRow(3, "A_1", "DIAMOND", 10), FighterRow(4, "A_1", "GOLD", 300)});
    ASSERT_TRUE(InitAndWait(NewManager()));
    auto ids = [](CurrencyType type) {
        std::vector<int> out;
        for (auto* r : ConfigDataManager::fightertypeList.at(type)) out.push_back(r->id);
        return out;
    };
    // Types without a fighter have a list too, so at() on EVENT_BUY_PACK gives an empty list and
    // does not throw.
    EXPECT_EQ(ConfigDataManager::fightertypeList.size(), 8u);
    EXPECT_EQ(ids(CurrencyType::GOLD), (std::vector<int>{0, 4, 2}));
    EXPECT_EQ(ids(CurrencyType::DIAMOND), (std::vector<int>{3, 1}));
    EXPECT_TRUE(ids(CurrencyType::EVENT_BUY_PACK).empty());
    // The groups point into the records of configFighter. Adding, removing or reordering records
    // there would leave these pointers wrong.
    EXPECT_EQ(ConfigDataManager::fightertypeList.at(CurrencyType::GOLD)[0], &ConfigDataManager::configFighter->records[0]);
}

TEST_F(ConfigDataManagerTest, RosterLeavesEventFightersOutUnlessAllowed) {
    WriteValidTables();
    // Only the two event types are held back by default. The CASINO and WIN fighters, 2 and 4,
    // stay in the roster.
    WriteTable("ConfigFighter", {FighterRow(0, "A_1"), FighterRow(1, "A_1", "EVENT_SPECIAL"), FighterRow(2, "A_1", "CASINO"),
                                 FighterRow(3, "A_1", "EVENT_BUY_PACK"), FighterRow(4, "A_1", "WIN", 3)});
    ASSERT_TRUE(InitAndWait(NewManager()));
    EXPECT_EQ(ConfigDataManager::availableFighters, (std::vector<int>{0, 2, 4}));
    // Each call rebuilds the list: true followed by false gives the first result again, without
    // duplicates.
    ConfigDataManager::UpdateAvailableFighter(true);
    EXPECT_EQ(ConfigDataManager::availableFighters, (std::vector<int>{0, 1, 2, 3, 4}));
    ConfigDataManager::UpdateAvailableFighter(false);
    EXPECT_EQ(ConfigDataManager::availableFighters, (std::vector<int>{0, 2, 4}));
}

}  // namespace
