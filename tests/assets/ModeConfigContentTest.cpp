/*
 * Checks the story missions, mode rewards and reward arithmetic that the battle menus depend on.
 * The fixture fills the static ConfigDataManager tables and then creates a GlobalInfo. The first
 * test cross-checks mission ids against those tables, and the second asks GlobalInfo for each
 * mode's rewards by difficulty. The last test needs no engine, since it builds its reward values
 * by hand.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/ConfigDataManager.h"
#include "game/GlobalInfo.h"

#include <set>

namespace {

// The shipped story missions and game modes, as the global information object loads them.
class ModeConfigContentTest : public testsupport::EngineFixture {
protected:
    // The cache is emptied first so that nothing loaded by an earlier test is reused.
    ModeConfigContentTest() {
        engine::Resources::ClearCache();
        engine::CreateGameObject("ConfigDataManager")->AddComponent<ConfigDataManager>()->Init([] {});
        info = engine::CreateGameObject("GlobalInfo")->AddComponent<GlobalInfo>();
    }
    GlobalInfo* info = nullptr;
};

TEST_F(ModeConfigContentTest, StoryMissionsFillThreeRegionsWithRealOpponentsOnRealMaps) {
    const auto& missions = info->GetConfigStoryMode()->Data;
    // This must stop the test on failure, because missions.front() is read further down.
    ASSERT_GE(missions.size(), 18u);
    EXPECT_EQ(missions.size() % 6, 0u) << "a region is six missions";
    const int maps = static_cast<int>(ConfigDataManager::configBattleMap->records.size());
    for (const auto& m : missions) {
        SCOPED_TRACE(m.MissionID);
        // The pointer difference is the element's index, so ids must run 0, 1, 2 and so on without
        // gaps. It works only because the loop binds m by reference.
        EXPECT_EQ(&m - missions.data(), m.MissionID);
        EXPECT_NE(m.CharacterIds[0], m.CharacterIds[1]);
        for (int id : m.CharacterIds) EXPECT_NE(ConfigDataManager::configFighter->GetRecord(id), nullptr) << id;
        EXPECT_GE(m.MapId, 0);
        EXPECT_LT(m.MapId, maps);
        EXPECT_GT(m.Reward.CurrentAmount(), 0);
        // For a CHARACTER reward, Amount holds a fighter id and not a quantity, so it must resolve
        // in the fighter table.
        if (m.Reward.Type == RewardType::CHARACTER) {
            EXPECT_NE(ConfigDataManager::configFighter->GetRecord(m.Reward.Amount), nullptr);
        }
    }
    // The first-launch team is Aren and Lio: the first mission must not mirror them.
    for (int id : missions.front().CharacterIds) EXPECT_TRUE(id != 0 && id != 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ModeConfigContentTest, ModesThatCanBeWonPayAtEveryDifficultyAndTheOthersPayNothing) {
    struct Case {
        GameMode mode;
        bool pays;
    };
    for (const Case& c : std::vector<Case>{{GameMode::VERSUS, true},
                                           {GameMode::TOURNAMENT, true},
                                           {GameMode::SURVIVAL, true},
                                           {GameMode::TRAINING, false},
                                           {GameMode::STORY, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const ConfigGameMode& config = info->GetConfigGameMode(c.mode);
        EXPECT_FALSE(config.Description.empty());
        // Three entries means one per difficulty in the loop below.
        EXPECT_EQ(config.Rewards.size(), c.pays ? 3u : 0u);
        EXPECT_EQ(config.RewardsEvent.size(), c.pays ? 3u : 0u);
        for (auto d : {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD}) {
            EXPECT_EQ(config.RewardAt(d) != nullptr, c.pays);
            EXPECT_EQ(config.RewardEventAt(d) != nullptr, c.pays);
            if (c.pays) {
                EXPECT_GT(config.RewardAt(d)->CurrentAmount(), 0);
            }
        }
        // NUM lies past the last difficulty, so the lookup has to give null and not read beyond
        // the list.
        EXPECT_EQ(config.RewardAt(GameDifficult::NUM), nullptr);
    }
    EXPECT_TRUE(info->GetConfigGameMode(static_cast<GameMode>(9)).Rewards.empty());
}

TEST(RewardDataTest, GoldAndDiamondsPayTwiceTheirStoredAmount) {
    struct Case {
        RewardType type;
        int stored, paid;
    };
    // Doubling 2000000000 would give 4000000000, which an int cannot hold, so the payout stops at
    // 2147483647.
    for (const Case& c : std::vector<Case>{{RewardType::GOLD, 50, 100},
                                           {RewardType::DIAMOND, 7, 14},
                                           {RewardType::CHARACTER, 12, 12},
                                           {RewardType::CUSTOM, 1, 1},
                                           {RewardType::TOKEN, 5, 5},
                                           {RewardType::GOLD, 2000000000, 2147483647}}) {
        RewardData r{c.type, c.stored};
        EXPECT_EQ(r.CurrentAmount(), c.paid);
        EXPECT_EQ(r.OriginAmount(), c.stored);
    }
    EXPECT_EQ((RewardDataEvent{RewardEventType::TOKEN, 6}).CurrentAmount(), 6);
}

}  // namespace
