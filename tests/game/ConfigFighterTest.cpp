/*
 * Checks what ConfigFighter works out from its records and the character definitions they name:
 * sort keys, colours, rounded statistics and the global ranges. Tests write definitions, append
 * records with Add, then call UpdateGlobalStat, which reads the definitions, drops records it
 * cannot resolve and fills in the rest. The ranges are static members of ConfigFighter, so they
 * outlive a table and are read after that call. Splitting level_data needs no files and is tested
 * without the fixture.
 */
#include "game/DataTableFixture.h"

#include "game/ConfigFighter.h"

#include <array>

namespace {

// Five different colours, so that a wrong palette index shows up in a comparison.
constexpr std::array<engine::Color, 5> kPalette{{{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}};

class ConfigFighterTest : public testsupport::DataTableFixture {
protected:
    // The id is the position at the time of adding. The returned reference lasts until the next
    // Add, which may move the records.
    ConfigFighterRecord& Add(const std::string& levels, CurrencyType type = CurrencyType::GOLD, int price = 0) {
        ConfigFighterRecord r;
        r.id = static_cast<int>(table.records.size());
        r.level_data = levels;
        r.price_type = type;
        r.unlock_price = price;
        return table.records.emplace_back(r);
    }
    // Minimum, maximum and delta of HP, damage and KI.
    static std::array<int, 9> GlobalStat() {
        using F = ConfigFighter;
        return {F::MinHp, F::MaxHp, F::DeltaHp, F::MinDmg, F::MaxDmg, F::DeltaDmg, F::MinKi, F::MaxKi, F::DeltaKi};
    }
    ConfigFighter table;
};

TEST_F(ConfigFighterTest, SortKeyAndColourFollowThePriceGroupThenPriceThenPosition) {
    struct Case {
        CurrencyType type;
        int price;
        int key;
        engine::Color colour;
    };
    // A WIN fighter is passed over: it keeps the key 0 and the white it started with.
    const engine::Color unchanged = engine::Color::White();
    // The key is a price group times 10000000, plus the price times 1000, plus the position. Gold
    // at 500 in position 1 gives 30000000 + 500000 + 1 = 30500001. Free gold has no group part, so
    // the one in position 5 gets just 5. Moving a row changes its key.
    const std::vector<Case> cases{
        {CurrencyType::GOLD, 0, 0, kPalette[0]},
        {CurrencyType::GOLD, 500, 30000000 + 500000 + 1, kPalette[1]},
        {CurrencyType::DIAMOND, 20, 40000000 + 20000 + 2, kPalette[2]},
        {CurrencyType::ADS, 2, 10000000 + 2000 + 3, kPalette[3]},
        {CurrencyType::REAL_MONEY, 0, 50000000 + 4, kPalette[4]},
        {CurrencyType::GOLD, 0, 5, kPalette[0]},
        {CurrencyType::CASINO, 0, 20000000 + 6, kPalette[0]},
        {CurrencyType::EVENT_SPECIAL, 3, 70000000 + 3000 + 7, kPalette[4]},
        {CurrencyType::EVENT_BUY_PACK, 0, 60000000 + 8, kPalette[4]},
        {CurrencyType::WIN, 10, 0, unchanged},
    };
    WriteDefinition("A_1", 100, 50, 10);
    for (auto& c : cases) Add("A_1", c.type, c.price);
    table.UpdateGlobalStat(kPalette);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.records[i].SortPriority, cases[i].key);
        EXPECT_EQ(table.records[i].BackgroundColor, cases[i].colour);
    }
}

TEST_F(ConfigFighterTest, StatisticsComeFromTheFirstLevelWithKiRoundedHalfToEven) {
    WriteDefinition("A_1", 900, 50.5f, 70);
    WriteDefinition("A_2", 5000, 500, 500);  // later levels never count
    WriteDefinition("A_3", 6000, 600, 600);
    WriteDefinition("B_1", 1500, 51.5f, 120);
    WriteDefinition("C_1", 1200, 99.4f, 95);
    WriteDefinition("Wide_1", 100, 500, 1);
    // Wide_1 has HP 100, damage 1 and KI 500. Had its range stuck, the minimum HP below would be
    // 100 instead of 900.
    Add("Wide_1");
    table.UpdateGlobalStat(kPalette);  // an earlier load with a wider range must not stick
    table.records.clear();
    Add("A_1,A_2,A_3");
    Add("B_1");
    Add("C_1");
    table.UpdateGlobalStat(kPalette);
    EXPECT_EQ(table.records[0].GetLevelData().size(), 3u);
    EXPECT_EQ(table.records[0].ConfigHp, 900);
    EXPECT_EQ(table.records[0].ConfigDmg, 70);
    // Halves go to the even neighbour: 50.5 becomes 50 and 51.5 becomes 52, while 99.4 simply
    // becomes 99.
    EXPECT_EQ(table.records[0].ConfigKi, 50);
    EXPECT_EQ(table.records[1].ConfigKi, 52);
    EXPECT_EQ(table.records[2].ConfigKi, 99);
    // The deltas are maximum less minimum: 1500 - 900 = 600, 120 - 70 = 50 and 99 - 50 = 49.
    EXPECT_EQ(GlobalStat(), (std::array<int, 9>{900, 1500, 600, 70, 120, 50, 50, 99, 49}));
}

TEST_F(ConfigFighterTest, OneFighterGivesZeroDeltas) {
    WriteDefinition("A_1", 900, 60, 70);
    Add("A_1");
    table.UpdateGlobalStat(kPalette);
    EXPECT_EQ(GlobalStat(), (std::array<int, 9>{900, 900, 0, 70, 70, 0, 60, 60, 0}));
}

TEST_F(ConfigFighterTest, FighterWithAnyMissingDefinitionIsDroppedWithALogLine) {
    WriteDefinition("A_1", 900, 60, 70);
    WriteDefinition("C_1", 800, 60, 70);
    Add("A_1");
    Add("A_1,Missing_2");
    Add("C_1");
    // An empty level_data still splits into one empty name, which has no definition, so fighter 3
    // is dropped as well.
    Add("");
    table.UpdateGlobalStat(kPalette);
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[0].id, 0);
    EXPECT_EQ(table.records[1].id, 2);
    EXPECT_EQ(table.records[1].SortPriority, 1);  // positions count in the table as kept
    EXPECT_EQ(ErrorsContaining("fighter 1 rejected"), 1);
    EXPECT_EQ(ErrorsContaining("fighter 3 rejected"), 1);
    EXPECT_EQ(ConfigFighter::MinHp, 800);
}

TEST(ConfigFighterRecordTest, LevelDataSplitsAtCommasWithoutTrimming) {
    struct Case {
        std::string levels;
        std::vector<std::string> names;
    };
    // A trailing comma yields an empty last name, and the space in " A_2" stays part of the name,
    // so either would be looked up as written.
    const std::vector<Case> cases{
        {"A_1,A_2,A_3", {"A_1", "A_2", "A_3"}},
        {"A_1", {"A_1"}},
        {"A_1, A_2", {"A_1", " A_2"}},
        {"A_1,", {"A_1", ""}},
        {"", {""}},
    };
    for (auto& c : cases) {
        ConfigFighterRecord r;
        r.level_data = c.levels;
        EXPECT_EQ(r.GetLevelData(), c.names) << c.levels;
    }
}

}  // namespace
