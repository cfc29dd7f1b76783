#pragma once
// The fighter floor with what the special moves need around them: their templates and a battle camera whose
// view (about 185 units wide) sees both fighters, and hit definitions whose damage tells the hits apart.

#include "support/TestFloor.h"

#include "battle/BattleCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "fighters/FighterEffectSpam.h"
#include "skills/BaseSkill.h"
#include "skills/CameraShake.h"
#include "skills/CriticalHitSkillControl.h"
#include "skills/EffectTemplates.h"
#include "skills/SkillTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace skilltest {

// Damage of each hit definition, so a victim's HP loss names the hit.
inline constexpr int kNormal = 10;  // ULTIMATE_MOVE_1 and every other index
inline constexpr int kBig = 100;    // ULTIMATE_MOVE_0
inline constexpr int kBroken = 50;  // ULTIMATE_MOVE_2
inline constexpr int kPush = 7;     // SUPER_ATK_PUSH
inline constexpr int kSuper = 70;   // SUPER_ATK_2

// A small blast that counts how often a bigger skill swallowed it.
class CountingBlast : public BaseSkill {
public:
    void GetDestroy() override { ++swallowed; }
    int swallowed = 0;
};

// Stands for another team's beam: a skill on the skill layer tagged as a beam.
class StandInBeam : public BaseSkill {};

class SkillFloor : public testsupport::TestFloor {
protected:
    void SetUp() override { StartWith({playerLevel}, {npcLevel}); }

    // The templates, the camera and the two fighters of these definitions.
    void StartWith(BaseCharacter::Levels playerLevels, BaseCharacter::Levels npcLevels) {
        RegisterSkillTemplates();
        RegisterEffectTemplates();
        CriticalHitSkillControl::ResetForBattle();
        BuildCamera();
        Start(std::move(playerLevels), std::move(npcLevels));
    }

    static std::shared_ptr<CharacterInfo> Level() {
        auto level = TestLevel();
        for (HitData& hit : level->hitDataList) {
            if (hit.index == HitDataIndexName::ULTIMATE_MOVE_0) hit.dame = kBig;
            if (hit.index == HitDataIndexName::ULTIMATE_MOVE_2) hit.dame = kBroken;
            if (hit.index == HitDataIndexName::SUPER_ATK_PUSH) hit.dame = kPush;
            if (hit.index == HitDataIndexName::SUPER_ATK_2) hit.dame = kSuper;
            hit.pushVector = {};  // victims stay where the skills are
        }
        level->ultimateMoveData.endTime = 1000;  // only a report ends the move
        level->ultimateMoveData.kiCost = 0;
        level->superMoveData.EndTime = 1000;
        return level;
    }

    void BuildCamera() {
        engine::GameObject* rig = app->CreateGameObject("BattleCamera");
        rig->transform()->SetPosition({0, 30, -30});
        engine::GameObject* view = app->CreateGameObject("Main Camera", rig->transform());
        view->SetTag(engine::Camera::kMainCameraTag);
        camera = view->AddComponent<engine::Camera>();
        app->CreateGameObject("Shake", rig->transform())->AddComponent<CameraShake>();
        rig->AddComponent<BattleCamera>()->Init({0, 130, kLeftWall, kRightWall, -60});
    }

    // A skill made from its template at a world position, facing `right`, and started with its owner.
    template <typename Skill>
    Skill* Spawn(const char* path, BaseCharacter* owner, engine::Vector3 at, engine::Vector2 right, bool start = true) {
        engine::Transform* copy = owner->effectSpam->SpawnPrefab(path);
        if (!copy) {
            ADD_FAILURE() << "no template " << path;
            return nullptr;
        }
        copy->SetPosition(at);
        copy->SetRotation(std::atan2(right.y, right.x) * 180.0f / 3.14159265f);
        auto* skill = copy->gameObject()->GetComponent<Skill>();
        EXPECT_NE(skill, nullptr) << path;
        if (skill && start) skill->StartSkill(owner);
        return skill;
    }

    // A stand-in on the skill layer with a 10 x 60 box at the point.
    template <typename Skill>
    Skill* Obstacle(const char* tag, engine::Vector3 at) {
        engine::GameObject* object = app->CreateGameObject(tag);
        object->SetLayer(engine::LayerMask::NameToLayer("SKILL"));
        object->SetTag(tag);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({10, 60});
        object->transform()->SetPosition(at);
        return object->AddComponent<Skill>();
    }

    // The HP losses of the victim frame by frame over the frames, each a hit.
    std::vector<int> HitsOver(BaseCharacter* victim, int frames) {
        std::vector<int> hits;
        for (int i = 0; i < frames; ++i) {
            int hp = HP(victim);
            Tick();
            if (HP(victim) != hp) hits.push_back(hp - HP(victim));
        }
        return hits;
    }

    std::shared_ptr<CharacterInfo> playerLevel = Level(), npcLevel = Level();
    engine::Camera* camera = nullptr;
};

}  // namespace skilltest
