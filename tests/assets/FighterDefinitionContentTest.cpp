// The shipped fighter definitions, loaded the way a battle loads them, against the rules that keep a match
// from crashing or locking up.

#include "support/EngineFixture.h"

#include "engine/anim/StringHash.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "fighters/AnimationIndex.h"
#include "fighters/CharacterInfo.h"
#include "framework/anim/SkeletonAssetLoader.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigFighter.h"
#include "game/ConfigStoryMode.h"
#include "game/GameConfig.h"
#include "game/GlobalInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::skeleton::SkeletonData;

struct Fighter {
    int id = -1;
    std::string name;
    std::vector<std::shared_ptr<CharacterInfo>> levels;
};

class FighterDefinitionContent : public testsupport::EngineFixture {
protected:
    FighterDefinitionContent() {
        engine::Resources::ClearCache();
        auto roster = engine::Resources::Load<ConfigFighter>(ConfigDataManager::kFighterPath);
        if (roster)
            for (const auto& record : roster->records) {
                Fighter& f = fighters.emplace_back(Fighter{record.id, record.name, {}});
                for (const auto& level : record.GetLevelData())
                    f.levels.push_back(engine::Resources::Load<CharacterInfo>(GameConfig::FighterConfigPath(level)));
            }
        rig = RigOf("Skeletons/Fighter");
    }

    static std::shared_ptr<const SkeletonData> RigOf(const std::string& path) { return Corvane::Anim::SkeletonAssetLoader::Load(path); }

    // Every definition that loaded, with its name in the failure messages.
    void EachDefinition(const std::function<void(const CharacterInfo&)>& check) const {
        for (const auto& f : fighters)
            for (const auto& info : f.levels) {
                if (!info) continue;
                SCOPED_TRACE(info->name);
                check(*info);
            }
    }

    // The rig each definition names: the states play their animations on it.
    static bool RigHasAnimation(const CharacterInfo& info, const std::string& name) {
        auto named = RigOf(info.animatorController);
        return named && named->FindAnimation(name);
    }

    std::vector<Fighter> fighters;
    std::shared_ptr<const SkeletonData> rig;
};

TEST_F(FighterDefinitionContent, EveryPowerLevelOfTheRosterLoads) {
    ASSERT_EQ(fighters.size(), 40u);
    ASSERT_NE(rig, nullptr);
    for (const auto& f : fighters)
        for (const auto& info : f.levels) EXPECT_NE(info, nullptr) << f.name;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// What arms each index: the combo steps, the counter's blow and answer, the KI throw, the super attack
// (push and final hit), the rush skills (first hit, dash), the ultimate's big, normal and broken hits and
// the lost beam struggle. Every index once, so no move looks up a missing or shadowed definition.
TEST_F(FighterDefinitionContent, EveryHitIndexIsDefinedOnceWithAnEffect) {
    EachDefinition([](const CharacterInfo& info) {
        for (int i = 1; i < static_cast<int>(kHitDataIndexNames.size()); ++i) {
            auto index = static_cast<HitDataIndexName>(i);
            auto count = std::count_if(info.hitDataList.begin(), info.hitDataList.end(), [&](const HitData& h) { return h.index == index; });
            EXPECT_EQ(count, 1) << kHitDataIndexNames[static_cast<std::size_t>(i)];
        }
        for (const HitData& hit : info.hitDataList) {
            SCOPED_TRACE(kHitDataIndexNames[static_cast<std::size_t>(hit.index)]);
            EXPECT_EQ(hit.hitFx.rfind("Effects/", 0), 0u) << hit.hitFx;
            EXPECT_GT(hit.dame, 0);
            EXPECT_GT(hit.stunTime, 0);
            EXPECT_NE(hit.index, HitDataIndexName::NONE);
        }
        // A counterable counter hit would be countered back without end.
        for (auto index : {HitDataIndexName::COUNTER, HitDataIndexName::COUNTER_ATK})
            if (const HitData* hit = info.GetHitData(index)) {
                EXPECT_FALSE(hit->canCounter);
            }
    });
}

TEST_F(FighterDefinitionContent, KiPoolPaysForTheMoves) {
    EachDefinition([](const CharacterInfo& info) {
        EXPECT_GE(info.maxKI, 50);
        // A team's pool is 50 plus its fighters' maxKI, and charging fills it: a team of this fighter alone
        // (and so every team with it, the first match's among them) can pay for each move.
        float smallestPool = 50 + info.maxKI;
        EXPECT_LE(info.ultimateMoveData.kiCost, smallestPool);
        EXPECT_LE(info.normalMoveData.kiCost, smallestPool);
        EXPECT_GT(info.ultimateMoveData.kiCost, 0);
        EXPECT_GT(info.chargeEnergyData.recoverySpd, 0);
    });
}

TEST_F(FighterDefinitionContent, ComboStepsPlayDistinctAttacksAndEndAfterTheNextInputOpens) {
    // The animations that carry the event arming the attack box.
    const std::set<int> attacks = {AnimationIndex::ATK_COMBO_0, AnimationIndex::ATK_COMBO_1, AnimationIndex::ATK_COMBO_2,
                                   AnimationIndex::ATK_COMBO_3, AnimationIndex::SUPER_ATK};
    EachDefinition([&](const CharacterInfo& info) {
        std::set<std::string> names(info.ComboAtkAnim.begin(), info.ComboAtkAnim.end());
        EXPECT_EQ(names.size(), 4u);  // a repeated animation would not restart, and its step would never end
        for (const auto& name : info.ComboAtkAnim) {
            EXPECT_TRUE(attacks.count(engine::StringToHash(name))) << name;
            EXPECT_TRUE(RigHasAnimation(info, name)) << name;
        }
        for (const AtkStateData& step : info.atkData) {
            EXPECT_LT(step.changeTime, step.endTime);
            EXPECT_GT(step.changeTime, 0);
            EXPECT_LE(step.moveTime, step.endTime);
            EXPECT_NE(step.atkSound, SoundIndex::None);
        }
    });
}

template <typename Record>
void ExpectSpawnsInOrderBefore(const std::vector<Record>& records, float end, const char* prefix) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].prefab.rfind(prefix, 0), 0u) << records[i].prefab;
        EXPECT_LT(records[i].timeCreate, end) << records[i].prefab;  // would never spawn
        if (i > 0) {
            EXPECT_LE(records[i - 1].timeCreate, records[i].timeCreate) << "spawn lists run in time order";
        }
    }
}

TEST_F(FighterDefinitionContent, SpawnsComeInTimeOrderBeforeTheirStateEnds) {
    EachDefinition([](const CharacterInfo& info) {
        const auto& counter = info.counterStateData;
        ExpectSpawnsInOrderBefore(counter.projectile, counter.counterTime, "Skills/");
        ExpectSpawnsInOrderBefore(counter.particleFx, counter.counterTime, "Effects/");
        EXPECT_GT(counter.endTime, 0);

        const auto& normal = info.normalMoveData;
        // The throw sets its own spawn time, up to 0.5 s.
        EXPECT_GT(normal.endTime, 0.5f);
        ExpectSpawnsInOrderBefore(std::vector{normal.projectile}, normal.endTime, "Skills/");
        if (!normal.particleFx.prefab.empty()) ExpectSpawnsInOrderBefore(std::vector{normal.particleFx}, normal.endTime, "Effects/");

        const auto& super = info.superMoveData;
        EXPECT_FALSE(super.Projectiles.empty());
        ExpectSpawnsInOrderBefore(super.Projectiles, super.EndTime, "Skills/");

        const auto& ultimate = info.ultimateMoveData;
        EXPECT_FALSE(ultimate.projectiles.empty());
        ExpectSpawnsInOrderBefore(ultimate.projectiles, ultimate.endTime, "Skills/");
        ExpectSpawnsInOrderBefore(ultimate.prepareFx, ultimate.endTime, "Effects/");
        ExpectSpawnsInOrderBefore(ultimate.auraFx, ultimate.endTime, "Effects/");
        // An energy ball is made with the first prepare effect and started at its own time.
        if (ultimate.SkillType == UltimateMoveData::UltimateSKillType::EnergyBall && !ultimate.prepareFx.empty() &&
            !ultimate.projectiles.empty()) {
            EXPECT_LE(ultimate.prepareFx.front().timeCreate, ultimate.projectiles.front().timeCreate);
        }
    });
}

// Each definition names one of the fighter rig's builds, which has every animation the states play and
// every attachment the definition shows.
TEST_F(FighterDefinitionContent, LooksAndAnimationsAreThoseOfTheRig) {
    const std::set<std::string> builds = {"Skeletons/Fighter", "Skeletons/FighterHeavy", "Skeletons/FighterSlim"};
    EachDefinition([&](const CharacterInfo& info) {
        EXPECT_TRUE(builds.count(info.animatorController)) << info.animatorController;
        auto rig = RigOf(info.animatorController);
        ASSERT_NE(rig, nullptr) << info.animatorController;
        const auto* skin = rig->DefaultSkin();
        ASSERT_NE(skin, nullptr);
        for (auto name : AnimationIndex::Names()) EXPECT_TRUE(rig->FindAnimation(std::string(name))) << name;
        EXPECT_TRUE(rig->FindAnimation(info.ultimateMoveData.SkillAnimation)) << info.ultimateMoveData.SkillAnimation;
        std::set<std::string> slots;
        for (const auto& config : info.attachmentConfigs) {
            auto first = config.find('/'), second = config.find('/', first + 1);
            std::string slot = config.substr(first + 1, second - first - 1);
            std::string attachment = config.substr(second + 1, config.find('/', second + 1) - second - 1);
            int index = rig->FindSlot(slot);
            ASSERT_GE(index, 0) << config;
            EXPECT_TRUE(skin->Find(index, attachment)) << config;
            EXPECT_TRUE(slots.insert(slot).second) << "slot listed twice: " << config;
        }
        for (const char* bodyPart : {"torso", "head", "arm_front_upper", "leg_front_thigh"})
            EXPECT_TRUE(slots.count(bodyPart)) << bodyPart << " would stay empty";
    });
}

// The attachment a definition shows in a slot; empty when the slot stays clear.
std::string Worn(const CharacterInfo& info, const std::string& slot) {
    const std::string prefix = "Fighter/" + slot + "/";
    for (const auto& config : info.attachmentConfigs)
        if (config.rfind(prefix, 0) == 0) return config.substr(prefix.size());
    return {};
}

std::string Outfit(const CharacterInfo& info) {
    return Worn(info, "torso") + " " + Worn(info, "arm_front_upper") + " " + Worn(info, "leg_front_thigh");
}

// Fighters side by side on the select screen, and the two teams of the first fight, must not look alike;
// a fighter keeps its clothes when it powers up.
TEST_F(FighterDefinitionContent, NeighboursAndTheFirstFightsTeamsWearDifferentClothes) {
    std::map<int, const CharacterInfo*> firstLevel;
    for (const auto& f : fighters) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.levels.empty());
        ASSERT_TRUE(std::all_of(f.levels.begin(), f.levels.end(), [](auto& l) { return l != nullptr; }));
        firstLevel[f.id] = f.levels.front().get();
        for (const auto& level : f.levels)
            for (const char* clothing : {"arm_front_upper", "arm_back_upper", "leg_front_thigh", "leg_back_shin"})
                EXPECT_EQ(Worn(*level, clothing), Worn(*f.levels.front(), clothing)) << level->name << " " << clothing;
    }
    for (auto it = firstLevel.begin(); std::next(it) != firstLevel.end(); ++it)
        EXPECT_NE(Outfit(*it->second), Outfit(*std::next(it)->second)) << it->second->name << " next to its neighbour";

    auto story = engine::Resources::Load<ConfigStoryMode>(GlobalInfo::ConfigStoryModePath);
    ASSERT_TRUE(story && !story->Data.empty());
    std::vector<int> firstFight = {0, 2, story->Data.front().CharacterIds[0], story->Data.front().CharacterIds[1]};
    std::set<std::string> torsos;
    for (int id : firstFight) {
        ASSERT_TRUE(firstLevel.count(id)) << id;
        torsos.insert(Worn(*firstLevel[id], "torso"));
    }
    EXPECT_EQ(torsos.size(), firstFight.size());
}

TEST_F(FighterDefinitionContent, PowerLevelsShareTheSkeletonAndTheSoundList) {
    for (const auto& f : fighters) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.levels.empty());
        ASSERT_TRUE(std::all_of(f.levels.begin(), f.levels.end(), [](auto& l) { return l != nullptr; }));
        const CharacterInfo& first = *f.levels.front();
        // Every sound once, so every index a state, hit or step plays is there and none is shadowed.
        std::vector<SoundIndex> order;
        for (const auto& s : first.soundData) order.push_back(s.soundIndex);
        std::set<SoundIndex> distinct(order.begin(), order.end());
        EXPECT_EQ(order.size(), SoundVocabulary::kSoundNames.size());
        EXPECT_EQ(distinct.size(), order.size());
        EXPECT_FALSE(distinct.count(SoundIndex::None));
        for (const auto& level : f.levels) {
            // A power-up keeps the skeleton and swaps the sound list entry by entry.
            EXPECT_EQ(level->animatorController, first.animatorController) << level->name;
            ASSERT_EQ(level->soundData.size(), order.size()) << level->name;
            for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(level->soundData[i].soundIndex, order[i]) << level->name;
            for (const auto& s : level->soundData) EXPECT_NE(engine::Resources::Load<engine::AudioClip>(s.clip), nullptr) << s.clip;
        }
    }
}

TEST_F(FighterDefinitionContent, EveryAnimationTheStatesPlayIsInTheRig) {
    ASSERT_NE(rig, nullptr);
    for (auto name : AnimationIndex::Names()) EXPECT_TRUE(rig->FindAnimation(std::string(name))) << name;
    EXPECT_EQ(AnimationIndex::HIT_HARD[1], AnimationIndex::DEAD);
    EXPECT_EQ(AnimationIndex::IDLE, engine::StringToHash("idle"));
}

}  // namespace
