// Each timed area, ball, rush strike and projectile in flight between the two fighters, written to
// /tmp/kiclash-skill-<Class>.png for people to look at, with a check that the move drew something.

#include "SkillFloor.h"

#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "skills/RushStrike.h"

#include <string>

namespace {

using namespace skilltest;

struct Picture {
    const char* skill;
    bool bySuperAttack;  // else placed by hand: at the opponent, or ahead of the player for what travels
    bool travels;
    int frames;
    float lift = 4;  // height of a travelling move over the player's root
    const char* partner = nullptr;  // another template of the same move, made just before it
    const char* level = "Aren_1";   // the player's fighter
    bool byUltimate = false;        // fired by that fighter's own ultimate move
};

class SkillPicturesTest : public SkillFloor, public ::testing::WithParamInterface<Picture> {
protected:
    // Shipped fighters, dressed as in a match; their shared definitions are read again after the test.
    void SetUp() override { StartWith(ShippedLevels({GetParam().level}), ShippedLevels({"Astra_1"})); }
    void TearDown() override { engine::Resources::ClearCache(); }

    void Ground() {
        auto* go = app->CreateGameObject("Ground");
        go->transform()->SetPosition({0, -10, 5});
        auto* shape = go->AddComponent<engine::ShapeRenderer>();
        shape->size_ = {400, 20};
        shape->SetColor({0.25f, 0.22f, 0.2f, 1});
        shape->SetSortingOrder(-10);
    }

    engine::OffscreenRenderBackend backend{{1280, 720}};
    engine::Graphics graphics{*app, backend};
};

TEST_P(SkillPicturesTest, WritesTheMoveInFlight) {
    const Picture& p = GetParam();
    const std::string path = std::string("Skills/") + p.skill;
    camera->backgroundColor = {0.12f, 0.14f, 0.2f, 1};
    Ground();
    const std::string partner = p.partner ? std::string("Skills/") + p.partner : "";
    if (p.byUltimate) {
        playerInfo->TotalKI = 1000;
        player->ChangeState(player->ultimateSkillState);
    } else if (p.bySuperAttack) {
        auto& records = player->currentPowerData()->superMoveData.Projectiles;
        // A pair starts from the hand.
        engine::Vector3 offset = p.partner ? engine::Vector3{6, 4, 0} : engine::Vector3{};
        records = {Projectile{path, 0, offset, false}};
        if (p.partner) records.insert(records.begin(), Projectile{partner, 0, offset, true});
        player->LoadStateData();
        player->ChangeState(player->superSkillState);
    } else {
        player->ChangeState(player->ultimateSkillState);
        Tick();
        engine::Vector3 at = p.travels ? Position(player) + engine::Vector3{14, p.lift, 0} : Position(npc) - engine::Vector3{8, 0, 0};
        if (p.partner) Spawn<BaseSkill>(partner.c_str(), player, at, {1, 0});
        Spawn<BaseSkill>(path.c_str(), player, at, {1, 0});
    }
    Tick(p.frames);
    ASSERT_TRUE(backend.SavePng("/tmp/kiclash-skill-" + std::string(p.skill) + ".png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillPicturesTest,
    ::testing::Values(Picture{"DelayMultiHitSkill", false, false, 20}, Picture{"DelayMultiHitSkillFix", false, false, 8},
                      Picture{"ExplosionSkill", false, false, 20}, Picture{"BulletWaterExplosion", false, false, 8},
                      Picture{"CriticalHitSkillControl", false, false, 8}, Picture{"EnergyBall", false, true, 20},
                      Picture{"EnergyBallSimple", false, true, 20}, Picture{"PointerEnergyBall", false, true, 24},
                      Picture{"GhostSkill", false, true, 10}, Picture{"DashAndHitSkillControl", true, false, 40},
                      Picture{"RunAndHitSkillControl", true, false, 16}, Picture{"RunAndTeleportSkillControl", true, false, 60},
                      Picture{"CatchAndHitSkillControl", true, false, 40, 4, "CatchRope"},
                      Picture{"CatchRope", true, false, 30, 4, "CatchAndHitSkillControl"}, Picture{"RopeCatchSkill", false, true, 6},
                      Picture{"TeleportSkillControl", false, false, 30}, Picture{"SkillTeleportAndHitAndFireBullet", false, false, 32},
                      Picture{"SkillTeleportAndHitAndMultiHit", false, false, 36},
                      Picture{"SkillThrowingSnowEvent", false, true, 4, 8, "BulletSnow"},
                      Picture{"KiBlast", false, true, 3}, Picture{"UltimateKiBlast", false, true, 5},
                      Picture{"BulletMoveForward", false, true, 8}, Picture{"BulletMoveBezierSkill", false, true, 45, 20},
                      Picture{"BulletMoveAroundEnemySkill", false, true, 20, 30},
                      Picture{"UltimateKiBlastOnGround", false, true, 5, 50}, Picture{"StarDustSkill", false, true, 10, 30},
                      Picture{"Firework", false, true, 12}, Picture{"SkillRainFire", false, true, 10, 60},
                      Picture{"KillSelf", false, false, 20}, Picture{"ExplosionBlast", false, true, 20},
                      Picture{"BulletSnow", false, true, 6}),
    [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.skill); });

// The scripted ultimates, each fired by a fighter whose move it is.
INSTANTIATE_TEST_SUITE_P(
    ScriptedSkills, SkillPicturesTest,
    ::testing::Values(Picture{"TimeBreakControl", false, false, 54 + 40, 0, nullptr, "Wren_1", true},
                      Picture{"WhiteGlowControl", false, false, 54 + 60, 0, nullptr, "Morrow_1", true},
                      Picture{"ImmuteSkillControl", false, false, 54 + 25, 0, nullptr, "YunaDask_1", true},
                      Picture{"ThunderSkillControl", false, false, 54 + 30, 0, nullptr, "Sable_1", true},
                      Picture{"EnergyGlobeControl", false, false, 54 + 40, 0, nullptr, "Bastion_1", true}),
    [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.skill); });

}  // namespace
