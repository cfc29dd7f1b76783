/*
 * Checks how the brain takes its level from the config table by the difficulty of the current
 * mode. The test swaps in a small table of its own, loads the level under many seeds and collects
 * the ids it sees. The table and the difficulty are global, so the fixture saves both and puts
 * them back.
 */
#include "AIFloor.h"

#include "engine/core/Random.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include <set>

namespace aitest {
namespace {

class AILevelTest : public AIFloor {
protected:
    AILevelTest() : savedTable_(ConfigDataManager::configAI), savedDifficulty_(GameData::I().GetDifficulty(GameMode::VERSUS)) {}
    ~AILevelTest() override {
        ConfigDataManager::configAI = savedTable_;
        GameData::I().SetDifficulty(GameMode::VERSUS, savedDifficulty_);
    }

    // The think delay follows from the id, 0.3 for id 3, so a level mixed from two rows would
    // show.
    static ConfigAIRecord Row(int id, int difficult, float melee) {
        ConfigAIRecord r = QuietLevel();
        r.id = id;
        r.diffcult = difficult;
        r.melee_range = melee;
        r.think_delay = 0.1f * static_cast<float>(id);
        return r;
    }

private:
    std::shared_ptr<ConfigAI> savedTable_;
    GameDifficult savedDifficulty_;
};

TEST_F(AILevelTest, RecordOfTheModesDifficultyIsTaken) {
    auto table = std::make_shared<ConfigAI>();
    table->records = {Row(1, 0, 10), Row(2, 1, 20), Row(3, 1, 30), Row(4, 2, 40), Row(5, 0, 50)};
    ConfigDataManager::configAI = table;
    StartWith(QuietLevel());
    GameManager::I();  // set up after the floor's frames, so it does not start
    struct Case {
        GameDifficult difficulty;
        std::set<int> ids;
    };
    for (const Case& c : {Case{GameDifficult::EASY, {1, 5}}, Case{GameDifficult::MEDIUM, {2, 3}}, Case{GameDifficult::HARD, {4}}}) {
        GameData::I().SetDifficulty(GameMode::VERSUS, c.difficulty);
        std::set<int> seen;
        // Where two rows share a difficulty one is drawn at random; twelve seeds are enough for
        // both to turn up.
        for (unsigned seed = 1; seed <= 12; ++seed) {
            engine::Random::InitState(seed);
            Brain().InitData();
            ASSERT_TRUE(Brain().HasLevel());
            const ConfigAIRecord& level = Brain().aiParam;
            seen.insert(level.id);
            const ConfigAIRecord* row = table->GetRecord(level.id);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(level.diffcult, static_cast<int>(c.difficulty));
            EXPECT_FLOAT_EQ(level.melee_range, row->melee_range);
            EXPECT_FLOAT_EQ(level.think_delay, row->think_delay);
            // Loading a level must also leave the brain without a task or a running delay.
            EXPECT_EQ(Brain().currentTask, TaskIndex::None);
            EXPECT_FLOAT_EQ(Brain().mDelayThink, -1);
        }
        EXPECT_EQ(seen, c.ids) << static_cast<int>(c.difficulty);
    }
    EXPECT_TRUE(errors.empty());

    // Changes the table through the pointer that the config manager shares, leaving no row for
    // HARD.
    table->records = {Row(1, 0, 10)};
    GameData::I().SetDifficulty(GameMode::VERSUS, GameDifficult::HARD);
    Brain().InitData();
    EXPECT_FALSE(Brain().HasLevel()) << "no record of that difficulty: the brain stays still";
    // The list was empty just before, so the failed load itself must have reported the error.
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace aitest
