/*
 * Loads the configuration tables through ConfigDataManager and checks their rows against what
 * other code relies on: roster order and prices, fighter definitions, AI levels and daily
 * missions. The fixture's constructor clears the resource cache and runs Init, so each test reads
 * tables loaded for it. The tests then go through the manager's static members.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "fighters/CharacterInfo.h"
#include "game/ConfigDataManager.h"
#include "game/GameConfig.h"

#include <set>

namespace {

// The shipped tables, loaded the way start-up loads them.
class DataTableContentTest : public testsupport::EngineFixture {
protected:
    DataTableContentTest() {
        engine::Resources::ClearCache();
        auto* manager = engine::CreateGameObject("ConfigDataManager")->AddComponent<ConfigDataManager>();
        manager->Init([this] { loaded = true; });
    }
    // The id must be in the table, since the record is dereferenced here.
    static const ConfigFighterRecord& Fighter(int id) { return *ConfigDataManager::configFighter->GetRecord(id); }
    bool loaded = false;
};

TEST_F(DataTableContentTest, EveryTableLoadsWithoutARejectedRow) {
    EXPECT_TRUE(loaded);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(ConfigDataManager::configBattleMap->records.empty());
}

TEST_F(DataTableContentTest, RosterHasFortyFightersWithEveryPriceType) {
    ASSERT_TRUE(loaded);
    auto& records = ConfigDataManager::configFighter->records;
    // Asserted, not just expected, because the loop below indexes up to 39.
    ASSERT_EQ(records.size(), 40u);
    for (int id = 0; id < 40; ++id) EXPECT_EQ(records[static_cast<std::size_t>(id)].id, id);

    for (int id : {0, 2}) {
        EXPECT_EQ(Fighter(id).price_type, CurrencyType::GOLD) << id;
        EXPECT_EQ(Fighter(id).unlock_price, 0) << id;
    }
    for (int id : {14, 26}) EXPECT_EQ(Fighter(id).price_type, CurrencyType::CASINO) << id;
    for (int id : {37, 39}) EXPECT_EQ(Fighter(id).price_type, CurrencyType::EVENT_SPECIAL) << id;

    // at() throws for a price type without an entry, so an absent group fails the test just as an
    // empty one does.
    for (int type = 0; type < kCurrencyTypeCount; ++type)
        EXPECT_FALSE(ConfigDataManager::fightertypeList.at(static_cast<CurrencyType>(type)).empty()) << type;
    auto& ads = ConfigDataManager::fightertypeList.at(CurrencyType::ADS);
    // The ads group needs prices on both sides of 3: a price of 2 meets this check, a price of 3
    // only the next.
    EXPECT_TRUE(std::any_of(ads.begin(), ads.end(), [](auto* r) { return r->unlock_price < 3; }));
    EXPECT_TRUE(std::any_of(ads.begin(), ads.end(), [](auto* r) { return r->unlock_price >= 3; }));
    auto& gold = ConfigDataManager::fightertypeList.at(CurrencyType::GOLD);
    // Fighters 0 and 2 are gold fighters at price 0, so this asks for a further one that costs
    // something.
    EXPECT_TRUE(std::any_of(gold.begin(), gold.end(), [](auto* r) { return r->unlock_price > 0; }));
    // Larger prices would let one price group's sort keys run into the next.
    for (auto& r : records) EXPECT_TRUE(r.unlock_price >= 0 && r.unlock_price < 10000) << r.id;
}

TEST_F(DataTableContentTest, EveryPowerLevelNamesADefinitionWithoutSpaces) {
    ASSERT_TRUE(loaded);
    for (auto& r : ConfigDataManager::configFighter->records) {
        SCOPED_TRACE(r.level_data);
        EXPECT_FALSE(r.name.empty());
        EXPECT_EQ(r.level_data.find(' '), std::string::npos);
        for (auto& name : r.GetLevelData()) {
            auto info = engine::Resources::Load<CharacterInfo>(GameConfig::FighterConfigPath(name));
            ASSERT_NE(info, nullptr) << name;
            // The name that led to the definition must also stand inside it, which catches a
            // definition copied without being renamed.
            EXPECT_EQ(info->name, name);
            EXPECT_GE(info->maxKI, 50);
            EXPECT_GT(info->maxHP, 0);
        }
    }
    EXPECT_GT(ConfigFighter::DeltaHp, 0);
    EXPECT_GT(ConfigFighter::DeltaDmg, 0);
    EXPECT_GT(ConfigFighter::DeltaKi, 0);
}

TEST_F(DataTableContentTest, EveryDifficultyHasAnAiLevelAndMissionsAreOneToFive) {
    ASSERT_TRUE(loaded);
    for (int difficult = 0; difficult <= 2; ++difficult) EXPECT_FALSE(ConfigDataManager::configAI->GetAiLevel(difficult).empty()) << difficult;
    std::set<int> aiIds;
    // The insert fails for an id already seen, and the loop goes on to report the remaining
    // duplicates.
    for (auto& r : ConfigDataManager::configAI->records) EXPECT_TRUE(aiIds.insert(r.id).second) << "duplicate AI id " << r.id;

    std::vector<int> missions;
    for (auto& r : ConfigDataManager::configDailyMission->records) {
        missions.push_back(r.id);
        EXPECT_GT(r.target, 0) << r.id;
        EXPECT_FALSE(r.desciption.empty()) << r.id;
    }
    // Compared as a list, so order counts too: 1, 2, 3, 5, 4 fails just as a list without 4 does.
    EXPECT_EQ(missions, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
