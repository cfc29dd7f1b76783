/*
 * Checks key lookup and difficulty filtering on a ConfigAI table that the fixture fills in memory,
 * without reading files. Results follow record order, which is why the fixture repeats a key and
 * two difficulties.
 */
#include "support/EngineFixture.h"

#include "game/ConfigAI.h"

namespace {

class BNDataTableTest : public testsupport::EngineFixture {
protected:
    BNDataTableTest() {
        // The console setting is global, so the destructor turns it back on for later tests.
        engine::Log::SetConsoleEnabled(false);
        // Key 4 sits at positions 0 and 2, so a lookup that returned the last match would give 2
        // instead of 0.
        for (auto [id, difficult] : {std::pair{4, 0}, {7, 1}, {4, 2}, {9, 0}, {2, 1}}) {
            ConfigAIRecord r;
            r.id = id;
            r.diffcult = difficult;
            table.records.push_back(r);
        }
    }
    ~BNDataTableTest() override { engine::Log::SetConsoleEnabled(true); }
    ConfigAI table;
};

TEST_F(BNDataTableTest, LookupByKeyGivesTheFirstMatchInRecordOrder) {
    struct Case {
        int key;
        int index;
    };
    for (auto c : std::vector<Case>{{4, 0}, {7, 1}, {9, 3}, {2, 4}, {5, -1}, {-1, -1}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table.GetRecordIndex(c.key), c.index);
        const ConfigAIRecord* r = table.GetRecord(c.key);
        EXPECT_EQ(r, c.index < 0 ? nullptr : &table.records[static_cast<std::size_t>(c.index)]);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(BNDataTableTest, UnknownKeyFieldFindsNothingAndIsLoggedOnce) {
    // Field names are case-sensitive: the field is id, so ID matches nothing. Two lookups still
    // log one error.
    table.primaryKeyName = "ID";
    EXPECT_EQ(table.GetRecord(4), nullptr);
    EXPECT_EQ(table.GetRecordIndex(7), -1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(BNDataTableTest, AiLevelGivesEveryRecordOfTheDifficultyInTableOrder) {
    auto ids = [&](int difficult) {
        std::vector<int> out;
        for (auto* r : table.GetAiLevel(difficult)) out.push_back(r->id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<int>{4, 9}));
    EXPECT_EQ(ids(1), (std::vector<int>{7, 2}));
    EXPECT_EQ(ids(2), (std::vector<int>{4}));
    EXPECT_TRUE(ids(3).empty());
}

}  // namespace
