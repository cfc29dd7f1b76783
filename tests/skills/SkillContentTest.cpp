// The special moves the shipped fighter definitions name, against the skill templates: each is built, each
// built one is used, and the skills that leave their end to the spawning state sit only where that state
// removes them.

#include "support/EngineFixture.h"

#include "engine/resources/Resources.h"
#include "fighters/CharacterInfo.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigFighter.h"
#include "game/GameConfig.h"
#include "skills/BulletMoveAroundEnemySkill.h"
#include "skills/BulletMoveBezierSkill.h"
#include "skills/BulletSnow.h"
#include "skills/BulletWaterExplosion.h"
#include "skills/ExplosionBlast.h"
#include "skills/KillSelf.h"
#include "skills/SkillRainFire.h"
#include "skills/StarDustSkill.h"
#include "skills/UltimateKiBlastOnGround.h"
#include "skills/CriticalHitSkillControl.h"
#include "skills/RushStrike.h"
#include "skills/CatchAndHitSkillControl.h"
#include "skills/CatchRope.h"
#include "skills/RopeCatchSkill.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillThrowingSnowEvent.h"
#include "skills/TeleportSkillControl.h"
#include "skills/TeleportStrike.h"
#include "framework/anim/SkeletonAssetLoader.h"
#include "engine/skeleton/SkeletonData.h"
#include "skills/ScriptedMove.h"
#include "skills/BulletTimelineSkill.h"
#include "skills/TimeBreakControl.h"
#include "skills/WhiteGlowControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Which state spawns a record decides who removes the copy.
enum class Spawner { Normal, Counter, Super, Ultimate };

struct Named {
    std::string level;
    std::shared_ptr<CharacterInfo> definition;
    Spawner spawner;
    const std::vector<Projectile>* siblings;  // the records of the same move
    Projectile record;
};

class SkillContentTest : public testsupport::EngineFixture {
protected:
    SkillContentTest() {
        engine::Resources::ClearCache();
        RegisterSkillTemplates();
        auto roster = engine::Resources::Load<ConfigFighter>(ConfigDataManager::kFighterPath);
        if (!roster) return;
        for (const auto& fighter : roster->records)
            for (const auto& name : fighter.GetLevelData())
                if (auto level = engine::Resources::Load<CharacterInfo>(GameConfig::FighterConfigPath(name))) Collect(name, level);
    }

    void Collect(const std::string& name, const std::shared_ptr<CharacterInfo>& level) {
        levels.push_back(level);
        auto add = [&](Spawner spawner, const std::vector<Projectile>& records) {
            for (const Projectile& record : records) named.push_back({name, level, spawner, &records, record});
        };
        normals.push_back({level->normalMoveData.projectile});
        add(Spawner::Normal, normals.back());
        add(Spawner::Counter, level->counterStateData.projectile);
        add(Spawner::Super, level->superMoveData.Projectiles);
        add(Spawner::Ultimate, level->ultimateMoveData.projectiles);
    }

    // The template's own object, built once to look at its skill.
    engine::GameObject* Built(const std::string& path) {
        auto [it, fresh] = built.try_emplace(path, nullptr);
        if (fresh && engine::Resources::HasTemplate(path)) it->second = engine::Resources::Instantiate(path);
        return it->second;
    }

    // Another record of the same move makes a skill of this class.
    template <typename Skill>
    bool HasSibling(const Named& n) {
        return std::any_of(n.siblings->begin(), n.siblings->end(), [&](const Projectile& p) {
            engine::GameObject* other = Built(p.prefab);
            return other && other->GetComponent<Skill>() != nullptr;
        });
    }

    std::vector<std::shared_ptr<CharacterInfo>> levels;
    std::deque<std::vector<Projectile>> normals;  // the one-record moves as lists; a deque keeps them in place
    std::vector<Named> named;
    std::map<std::string, engine::GameObject*> built;
};

TEST_F(SkillContentTest, EveryNamedSkillIsBuilt) {
    ASSERT_GT(levels.size(), 100u);
    std::set<std::string> paths;
    for (const Named& n : named) {
        if (!n.record.prefab.empty()) paths.insert(n.record.prefab);
    }
    for (const std::string& path : paths) EXPECT_TRUE(engine::Resources::HasTemplate(path)) << path << " is not built";
}

TEST_F(SkillContentTest, EveryBuiltSkillIsUsedBySomePowerLevel) {
    std::set<std::string> used;
    for (const Named& n : named) used.insert(n.record.prefab);
    for (std::string_view path : SkillTemplatePaths()) EXPECT_TRUE(used.count(std::string(path))) << path;
}

// A rush strike never ends itself and its end report would restart the states after the move; a water blast
// never goes by itself; the scripted ultimates never end themselves or hold the body collider off. All must be
// removed by the state's exit: a super attack's, or an ultimate's record
// kept for its end. A water blast waits for a critical strike of the same move, started no later.
TEST_F(SkillContentTest, SkillsThatTheirStateMustRemoveAreInRecordsItRemoves) {
    for (const Named& n : named) {
        engine::GameObject* skill = Built(n.record.prefab);
        if (!skill) continue;
        SCOPED_TRACE(n.level + " " + n.record.prefab);
        bool removedByState = n.spawner == Spawner::Super || (n.spawner == Spawner::Ultimate && !n.record.isAutoDestroy);
        // A vanishing strike never reports and a thrown catch bullet that misses flies on.
        if (skill->GetComponent<RushStrike>() || skill->GetComponent<BulletWaterExplosion>() ||
            skill->GetComponent<TeleportSkillControl>() || skill->GetComponent<RopeCatchSkill>() ||
            skill->GetComponent<ScriptedMove>()) {
            EXPECT_TRUE(removedByState);
        }
        // A super attack removes only the skill it spawned last.
        if (n.spawner == Spawner::Super && skill->GetComponent<RushStrike>()) {
            for (const Projectile& sibling : *n.siblings) EXPECT_LE(sibling.timeCreate, n.record.timeCreate) << sibling.prefab;
            EXPECT_EQ(n.siblings->back().prefab, n.record.prefab) << "spawned last";
        }
        if (!skill->GetComponent<BulletWaterExplosion>()) continue;
        bool critical = false;
        for (const Projectile& sibling : *n.siblings) {
            engine::GameObject* other = Built(sibling.prefab);
            if (other && other->GetComponent<CriticalHitSkillControl>()) critical = critical || sibling.timeCreate <= n.record.timeCreate;
        }
        EXPECT_TRUE(critical) << "a water blast without a critical strike would stay silent";
    }
}

// The skills a built skill makes in its turn: the rush strikes' blows, the projectiles' explosions and what the
// scripted ultimates release.
std::vector<std::string> ChildPaths(engine::GameObject* skill) {
    std::vector<std::string> paths;
    if (auto* strike = skill->GetComponent<RushStrike>()) {
        for (const Projectile& record : strike->AdditionNormalDamageObject) paths.push_back(record.prefab);
        paths.push_back(strike->DamageObject.prefab);
    }
    if (auto* shot = skill->GetComponent<BulletMoveBezierSkill>()) paths.push_back(shot->ExplosionHit.prefab);
    if (auto* blast = skill->GetComponent<ExplosionBlast>()) paths.push_back(blast->ExplosionHit.prefab);
    if (auto* fire = skill->GetComponent<SkillRainFire>()) paths.push_back(fire->ExplosionHit.prefab);
    if (auto* snow = skill->GetComponent<BulletSnow>()) paths.push_back(snow->explosionHitHard.prefab);
    if (auto* rope = skill->GetComponent<CatchAndHitSkillControl>()) paths.push_back(rope->bulletObject);
    if (auto* strike = skill->GetComponent<TeleportSkillControl>())
        for (const TeleportSkillPhase& phase : strike->TeleportPhases) paths.push_back(phase.DamageObject.prefab);
    if (auto* strike = skill->GetComponent<TeleportStrike>()) paths.push_back(strike->explosionHitHard.prefab);
    if (auto* blast = skill->GetComponent<UltimateKiBlastOnGround>()) paths.push_back(blast->HitPrefab);
    if (auto* star = skill->GetComponent<StarDustSkill>()) paths.push_back(star->HitSkill);
    if (auto* move = skill->GetComponent<TimeBreakControl>()) paths.push_back(move->NormalHitEffect);
    if (auto* move = skill->GetComponent<WhiteGlowControl>()) {
        paths.push_back(move->HitEffect);
        paths.push_back(move->BeamSkillData.prefab);
    }
    if (auto* move = skill->GetComponent<BulletTimelineSkill>())
        for (const Projectile& record : move->BulletConfig) paths.push_back(record.prefab);
    return paths;
}

TEST_F(SkillContentTest, TheSkillsThatSkillsMakeAreBuilt) {
    for (std::string_view path : SkillTemplatePaths()) {
        for (const std::string& child : ChildPaths(Built(std::string(path)))) {
            if (child.empty()) continue;
            EXPECT_TRUE(engine::Resources::HasTemplate(child)) << path << " " << child;
        }
    }
}

// A circling shot never ends and a blast ring reports the end every frame once grown: only an ultimate move
// that removes its copies at its end may throw them.
TEST_F(SkillContentTest, ShotsThatNeverEndAreThrownOnlyWhereTheUltimateRemovesThem) {
    int placed = 0;
    for (const Named& n : named) {
        engine::GameObject* skill = Built(n.record.prefab);
        if (!skill || !(skill->GetComponent<BulletMoveAroundEnemySkill>() || skill->GetComponent<KillSelf>())) continue;
        ++placed;
        EXPECT_TRUE(n.spawner == Spawner::Ultimate && !n.record.isAutoDestroy) << n.level << " " << n.record.prefab;
    }
    EXPECT_GT(placed, 0);
}

// The owner's animations a move plays, in the order it plays them.
std::vector<std::string> PlayedAnimations(engine::GameObject* skill) {
    std::vector<std::string> names;
    if (auto* strike = skill->GetComponent<RushStrike>()) names = {strike->PrepareAnim, strike->DashAnim, strike->SkillAnim, strike->SkillAnimFinal};
    if (auto* strike = skill->GetComponent<TeleportSkillControl>()) {
        names = {strike->PrepareAnim, "teleport_in", "skill_ultimate_vanish_phase_01"};
        for (const TeleportSkillPhase& phase : strike->TeleportPhases) names.push_back(phase.SkillAnimation);
    }
    if (auto* strike = skill->GetComponent<TeleportStrike>()) names = {strike->animPhase01, strike->animPhase02, strike->animPhase03};
    if (auto* throwing = skill->GetComponent<SkillThrowingSnowEvent>()) names = {throwing->AnimPhase01, throwing->AnimPhase02};
    return names;
}

// A missing animation is an error in the match; a phase that repeats the one before never completes again, as
// the animator does not restart what already plays.
TEST_F(SkillContentTest, MovesPlayOnlyTheirUsersAnimationsAndNoPhaseRepeatsTheOneBefore) {
    for (const Named& n : named) {
        engine::GameObject* skill = Built(n.record.prefab);
        if (!skill) continue;
        SCOPED_TRACE(n.level + " " + n.record.prefab);
        auto rig = Corvane::Anim::SkeletonAssetLoader::Load(n.definition->animatorController);
        ASSERT_NE(rig, nullptr);
        for (const std::string& name : PlayedAnimations(skill)) {
            EXPECT_TRUE(name.empty() || rig->FindAnimation(name)) << name;
        }
        auto* strike = skill->GetComponent<TeleportSkillControl>();
        for (std::size_t i = 1; strike && i < strike->TeleportPhases.size(); ++i) {
            EXPECT_NE(strike->TeleportPhases[i].SkillAnimation, strike->TeleportPhases[i - 1].SkillAnimation) << i;
        }
    }
}

// A rope strike throws its rope beside it; a snow throw throws its snowball during the throw.
TEST_F(SkillContentTest, RopeStrikesComeWithTheirRopeAndSnowThrowsWithTheirSnowball) {
    int ropes = 0, throws = 0;
    for (const Named& n : named) {
        engine::GameObject* skill = Built(n.record.prefab);
        if (!skill) continue;
        SCOPED_TRACE(n.level + " " + n.record.prefab);
        if (skill->GetComponent<CatchAndHitSkillControl>()) {
            ++ropes;
            EXPECT_TRUE(HasSibling<CatchRope>(n));
        }
        if (skill->GetComponent<SkillThrowingSnowEvent>()) {
            ++throws;
            EXPECT_TRUE(HasSibling<BulletSnow>(n));
        }
    }
    EXPECT_GT(ropes, 0);
    EXPECT_GT(throws, 0);
}

}  // namespace
