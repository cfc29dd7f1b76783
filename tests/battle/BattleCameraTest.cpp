/*
 * Checks how the battle camera frames two fighters and how its effects share the clock and the
 * screen overlays. The follow arithmetic is tested first through static functions that take plain
 * numbers and return a target, without a scene. The later tests build a rig, call Init and then
 * drive the static effect calls, letting frames pass with Tick. A second fixture adds a floor with
 * real fighters and compares the rig with the same foot points the arithmetic uses. Pause, slow
 * motion and screen size are global state, so the fixture's destructor puts them back.
 */
#include "battle/BattleCamera.h"

#include "engine/input/Haptics.h"
#include "engine/platform/Screen.h"
#include "game/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/CameraShake.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using engine::Time;
using engine::Vector2;
using engine::Vector3;
using Map = BattleCamera::MapExtents;

namespace {

// Wide enough that no clamp applies.
constexpr Map kOpenMap{0, 1000, -1000, 1000, -1000};
// The same shape as the 1280 x 720 screen the fixture restores, so world widths worked out with it
// also hold in the scene tests.
constexpr float kAspect = 16.0f / 9.0f;

// One row of the table: the two foot points, the rig and zoom before the frame, and the zoom and
// position expected after it. The rows show the order of the map numbers: ground, sky, left wall,
// right wall, bottom.
struct FollowCase {
    const char* name;
    Vector2 a, b;
    bool grounded;
    Vector3 rig;
    float size, dt;
    Map map;
    float wantSize;
    Vector3 want;
};

}  // namespace

TEST(BattleCameraFollow, FramesZoomsAndClamps) {
    // Half the view's width at the closest and at the widest zoom, as the orthographic size is
    // half the height: about 92.4 and 124.4.
    const float W52 = 52 * kAspect, W70 = 70 * kAspect;
    // Fighters 120 apart are 68 beyond the 52 where zooming starts, out of a range of 140, so the
    // aim is 52 + 18 * 68 / 140, about 60.74. One frame covers 2/60 of the gap, which gives about
    // 52.29.
    const float kGlided = 52 + (18 * 68.0f / 140) * 2 / 60;  // a thirtieth of the way to the aimed zoom
    // A frame time of 0.5 covers the whole zoom gap in one step and 0 keeps the zoom as it is, so
    // each row isolates one rule. The height goes half way from the rig, at 0, to its aim: at zoom
    // 52 the aim is 5/7 * 52, about 37.14, and the result 18.57. With a sky at 60 that would show
    // up to 70.57, so the rig is held at 60 - 52 = 8. An opponent off view puts the player 5
    // inside the opposite edge.
    const std::vector<FollowCase> cases = {
        {"close fighters keep the closest zoom", {-10, 0}, {10, 0}, true, {0, 0, -30}, 52, 0.5f, kOpenMap, 52, {0, 260.0f / 14, -30}},
        {"192 apart reach the widest zoom", {-96, 0}, {96, 0}, true, {0, 0, -30}, 52, 0.5f, kOpenMap, 70, {0, 25, -30}},
        {"half way between the limits", {-61, 0}, {61, 0}, true, {0, 0, -30}, 52, 0.5f, kOpenMap, 61, {0, 305.0f / 14, -30}},
        {"the zoom glides at twice the frame time", {-60, 0}, {60, 0}, true, {0, 0, -30}, 52, 1.0f / 60, kOpenMap, kGlided,
         {0, 5.0f / 7 * kGlided / 2, -30}},
        {"opponent off view to the right", {0, 0}, {200, 0}, true, {0, 0, -30}, 52, 0.5f, kOpenMap, 70, {W70 - 5, 25, -30}},
        {"opponent off view to the left", {0, 0}, {-200, 0}, true, {0, 0, -30}, 52, 0.5f, kOpenMap, 70, {-W70 + 5, 25, -30}},
        {"airborne inside the dead zone", {0, -20}, {0, -20}, false, {0, 0, -30}, 52, 0, kOpenMap, 52, {0, 0, -30}},
        {"airborne above the dead zone", {0, 10}, {0, 10}, false, {0, 0, -30}, 52, 0, kOpenMap, 52, {0, (10 + 26.0f / 7) / 2, -30}},
        {"airborne below the dead zone", {0, -50}, {0, -50}, false, {0, 0, -30}, 52, 0, kOpenMap, 52, {0, (-50 + 260.0f / 7) / 2, -30}},
        {"left wall", {-80, 0}, {-60, 0}, true, {0, 0, -30}, 52, 0, Map{0, 1000, -100, 1000, -1000}, 52, {-100 + W52, 260.0f / 14, -30}},
        {"right wall", {60, 0}, {80, 0}, true, {0, 0, -30}, 52, 0, Map{0, 1000, -1000, 100, -1000}, 52, {100 - W52, 260.0f / 14, -30}},
        {"sky", {0, 0}, {0, 0}, true, {0, 0, -30}, 52, 0, Map{0, 60, -1000, 1000, -1000}, 52, {0, 8, -30}},
        {"ground margin, then the high view drops by 1.5 x Min", {0, 0}, {0, 0}, true, {0, 0, -30}, 52, 0,
         Map{100, 1000, -1000, 1000, -1000}, 52, {0, 92 - 78, -30}},
        {"map bottom", {0, 0}, {0, 0}, true, {0, 0, -30}, 52, 0, Map{0, 1000, -1000, 1000, 0}, 52, {0, 52, -30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCamera::FollowFrame frame{c.a, c.b, c.grounded, c.rig, c.size, c.dt, kAspect};
        // 52 and 70 are the closest and the widest zoom, the limits between which the size may
        // move.
        auto result = BattleCamera::ComputeFollow(frame, 52, 70, c.map);
        EXPECT_NEAR(result.size, c.wantSize, 1e-3f);
        EXPECT_NEAR(result.target.x, c.want.x, 1e-3f);
        EXPECT_NEAR(result.target.y, c.want.y, 1e-3f);
        // The depth passes through untouched, or the rig could end up in or behind the scene.
        EXPECT_FLOAT_EQ(result.target.z, -30);
    }
}

// Both feet are measured with the player's half height, so a taller opponent does not tilt the
// framing. Player: 20 - 10 / 2 = 15. Opponent: 30 - 5 = 25, and not 23 as its own height of 14
// would give.
TEST(BattleCameraFollow, FootPointsShareThePlayersHeight) {
    engine::Bounds p1{{10, 20, 0}, {4, 10, 0}}, p2{{50, 30, 0}, {6, 14, 0}}, empty{{10, 20, 0}, {0, 10, 0}};
    Vector2 f1, f2;
    BattleCamera::FootPoints(p1, p2, f1, f2);
    EXPECT_EQ(f1, (Vector2{10, 15}));
    EXPECT_EQ(f2, (Vector2{50, 25}));
    // An empty player box borrows the opponent's height.
    BattleCamera::FootPoints(empty, p2, f1, f2);
    // The box has no width and so counts as empty; half of the opponent's 14 is used for both: 20
    // - 7 = 13 and 30 - 7 = 23.
    EXPECT_EQ(f1, (Vector2{10, 13}));
    EXPECT_EQ(f2, (Vector2{50, 23}));
}

class BattleCameraTest : public testsupport::EngineFixture {
protected:
    // Init is left to the tests, so that the state before it can be checked too. The main camera
    // is a separate object found through its tag, while the shake and the black overlay hang below
    // the rig. The rig starts away from the origin so that a position that was really read differs
    // from a default of zero.
    BattleCameraTest() {
        auto* cameraObject = app->CreateGameObject("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        mainCamera = cameraObject->AddComponent<engine::Camera>();
        auto* rig = app->CreateGameObject("Rig");
        rig->transform()->SetPosition({3, 4, -30});
        camera = rig->AddComponent<BattleCamera>();
        shake = app->CreateGameObject("Shake", rig->transform())->AddComponent<CameraShake>();
        black = app->CreateGameObject("Black", rig->transform())->AddComponent<engine::SpriteRenderer>();
        black->SetColor({0, 0, 0, 0});
        camera->BlackFX = black;
    }
    ~BattleCameraTest() override {
        // The pause is released before the time scale is set, because releasing it writes the time
        // scale itself and could leave slow motion behind for the next test.
        BattleCamera::SetPauseHeld(false);
        Time::SetTimeScale(1);
        engine::Screen::SetSize(1280, 720);
    }
    void Init() { BattleCamera::I()->Init(kOpenMap); }
    float BlackAlpha() const { return black->GetColor().a; }

    engine::Camera* mainCamera = nullptr;
    BattleCamera* camera = nullptr;
    CameraShake* shake = nullptr;
    engine::SpriteRenderer* black = nullptr;
};

// Battle code may call the static functions before the camera is ready, so they must do nothing
// and return zeros. The rig stands at (3, 4, -30), so the zero position shows that it was not
// read.
TEST_F(BattleCameraTest, NothingBeforeInit) {
    ASSERT_EQ(BattleCamera::I(), camera);
    BattleCamera::StartSlowMotionFX(1, true);
    BattleCamera::Shake(1, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0);
    EXPECT_EQ(BattleCamera::Position(), Vector3{});
    EXPECT_FLOAT_EQ(BattleCamera::GetRight(), 0);
}

TEST_F(BattleCameraTest, InitTakesTheMainCameraAtTheClosestZoom) {
    Init();
    EXPECT_EQ(camera->MainCamera(), mainCamera);
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize, 52);
    // The target starts where the rig already is, so the first frame does not pull the view away.
    EXPECT_EQ(camera->TargetPosition(), (Vector3{3, 4, -30}));
    EXPECT_EQ(BattleCamera::Position(), (Vector3{3, 4, -30}));
    BattleCamera::Shake(0.7f, 0.3f);
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.7f);
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.3f);
}

TEST_F(BattleCameraTest, ViewEdgesNeverNarrowerThanTheClosestZoom) {
    Init();
    struct Case {
        int width, height;
        float size, right, ratio;
    };
    // The ratio is (size - 52) / 18. A close-up at 40 gives -12 / 18, so it may be negative, while
    // the edges stay at the width of zoom 52. The square screen shows that the real screen shape
    // is used: at 61 the edge lies at 61 * 1.
    const std::vector<Case> cases = {
        {1280, 720, 52, 52 * kAspect, 0},
        {1280, 720, 40, 52 * kAspect, -12.0f / 18},
        {1280, 720, 70, 70 * kAspect, 1},
        {1000, 1000, 61, 61, 0.5f},
    };
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        mainCamera->orthographicSize = c.size;
        EXPECT_NEAR(BattleCamera::GetRight(), c.right, 1e-3f) << c.size;
        EXPECT_NEAR(BattleCamera::GetLeft(), -c.right, 1e-3f) << c.size;
        EXPECT_NEAR(camera->CurrentCameraRatio(), c.ratio, 1e-4f) << c.size;
    }
}

TEST_F(BattleCameraTest, SlowMotionEndsAfterItsUnscaledFramesWhateverTheFrameLength) {
    Init();
    // One second counts as 60 frames whatever their length. With steps of 0.5 s a clock based on
    // time would end after two frames, but here it must still run after 59.
    for (float step : {1.0f / 60, 1.0f / 20, 0.5f}) {
        SCOPED_TRACE(step);
        BattleCamera::StartSlowMotionFX(1, false);
        EXPECT_FLOAT_EQ(Time::timeScale(), BattleCamera::kSlowMotionScale);
        Tick(59, step);
        EXPECT_TRUE(camera->OnSlowMotionFX());
        EXPECT_FLOAT_EQ(Time::timeScale(), BattleCamera::kSlowMotionScale);
        // Two frames and not one, so the test does not depend on whether the end is noticed in the
        // 60th frame or the one after.
        Tick(2, step);
        EXPECT_FALSE(camera->OnSlowMotionFX());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(BattleCameraTest, SlowMotionCloseUpZoomsInAndRestartsOnASecondStart) {
    Init();
    BattleCamera::StartSlowMotionFX(1, false);
    Tick(30);
    EXPECT_LT(mainCamera->orthographicSize, 52);
    // Half way through, the zoom has moved but not yet arrived at the close-up size of 41.6.
    EXPECT_GT(mainCamera->orthographicSize, 52 * 4.0f / 5);
    BattleCamera::StartSlowMotionFX(1, false);
    // By now 89 frames have passed since the first start, so the effect can only still be running
    // if the second start began the count again.
    Tick(59);
    EXPECT_TRUE(camera->OnSlowMotionFX());
    Tick(2);
    EXPECT_FALSE(camera->OnSlowMotionFX());
    // With the position forced the close-up zoom is there at once.
    BattleCamera::StartSlowMotionFX(1, true);
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize, 52 * 4.0f / 5);
}

TEST_F(BattleCameraTest, PauseWinsOverSlowMotion) {
    Init();
    // Slow motion running out during the pause leaves the pause alone and resumes at full speed.
    BattleCamera::StartSlowMotionFX(0.5f, false);
    BattleCamera::SetPauseHeld(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    // Half a second is 30 frames, so 40 are enough to end the effect. They count although the time
    // scale is 0, which is why a pause does not freeze slow motion.
    Tick(40);
    EXPECT_FALSE(camera->OnSlowMotionFX());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    BattleCamera::SetPauseHeld(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // Slow motion started under the pause waits for the release.
    BattleCamera::SetPauseHeld(true);
    BattleCamera::StartSlowMotionFX(1, false);
    // The start must not write its own scale over the pause; it is only remembered and takes
    // effect at the release.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    BattleCamera::SetPauseHeld(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), BattleCamera::kSlowMotionScale);
}

TEST_F(BattleCameraTest, HeldBlackOverlayIgnoresOtherRequests) {
    Init();
    BattleCamera::StartBlackFX(0.8f, 0.3f);
    // Thirty frames are 0.5 s, well past the fade of 0.3 s.
    Tick(30);
    EXPECT_NEAR(BlackAlpha(), 0.8f, 1e-4f);
    // Both a second hold and a timed effect are dropped while the overlay is held, so only
    // EndBlackFX can lift it.
    BattleCamera::StartBlackFX(0.2f, 0.3f);
    BattleCamera::BlackEffect(0.1f, 1, 0.3f);
    Tick(30);
    EXPECT_NEAR(BlackAlpha(), 0.8f, 1e-4f);
    BattleCamera::EndBlackFX(0.3f);
    Tick(30);
    EXPECT_NEAR(BlackAlpha(), 0, 1e-4f);
}

TEST_F(BattleCameraTest, TimedBlackOverlayFadesInHoldsAndFadesOut) {
    Init();
    // The 1 s runs from the start and includes the fade in, so the fade out covers 1.0 s to 1.3 s.
    // The check at 1.1 s falls inside it and the last one, at 1.6 s, after it.
    BattleCamera::BlackEffect(0.5f, 1, 0.3f);
    Tick(30);  // 0.5 s: faded in, holding
    EXPECT_NEAR(BlackAlpha(), 0.5f, 1e-4f);
    Tick(36);  // 1.1 s: fading out
    EXPECT_GT(BlackAlpha(), 0);
    EXPECT_LT(BlackAlpha(), 0.5f);
    Tick(30);
    EXPECT_NEAR(BlackAlpha(), 0, 1e-4f);
}

#include "battle/BattleManager.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "support/FighterFloor.h"

// Adds a player and an opponent with real colliders, so the camera follows bodies that physics
// moves.
class BattleCameraFloorTest : public BattleCameraTest {
protected:
    // The fighters must be there before the camera is initialised. The rig is put at the centre
    // first because Init takes its current position as the target, and the floor's own walls
    // become the clamp.
    void StartFloor(float playerX, float npcX) {
        floor.Start({testsupport::FighterFloor::TestLevel()}, {testsupport::FighterFloor::TestLevel()}, playerX, npcX);
        camera->transform()->SetPosition({0, 0, -30});
        camera->Init(Map{0, 1000, testsupport::FighterFloor::kLeftWall, testsupport::FighterFloor::kRightWall, -1000});
    }
    static engine::Bounds Box(BaseCharacter* f) { return f->physicHandler->PhysicCollider()->bounds(); }
    // Goes through the camera's own function, so the expected values and the camera agree on where
    // the feet are.
    void Feet(Vector2& f1, Vector2& f2) const { BattleCamera::FootPoints(Box(floor.player), Box(floor.npc), f1, f2); }

    // Built after the base fixture, so app already exists when it is dereferenced here.
    testsupport::FighterFloor floor{*app};
};

TEST_F(BattleCameraFloorTest, GroundedFightersSettleInTheMiddleWithFeetLowInTheView) {
    StartFloor(-40, 40);
    // The rig closes in on its aim step by step, so it gets ten seconds to come to rest before
    // exact positions are compared.
    Tick(600);
    Vector2 f1, f2;
    Feet(f1, f2);
    Vector3 rig = camera->transform()->position();
    EXPECT_NEAR(rig.x, (f1.x + f2.x) / 2, 1e-2f);
    // With the feet 80 apart the zoom is 52 + 18 * 28 / 140 = 55.6, so the rig sits about 39.7
    // above them. That leaves the feet 2/7 of the zoom above the lower edge.
    EXPECT_NEAR(rig.y - f1.y, 5.0f / 7 * mainCamera->orthographicSize, 1e-2f);
    EXPECT_NEAR(mainCamera->orthographicSize, 52 + 18 * (f2.x - f1.x - 52) / 140, 1e-2f);
}

TEST_F(BattleCameraFloorTest, RigTravelsAtMostFiveUnitsAFrameAndFramesOnlyThePlayerWhenAsked) {
    StartFloor(-100, 0);
    // Drops the opponent from the framing, so the middle between the two fighters no longer
    // counts.
    camera->ShowOnlyP1();
    Vector3 before = camera->transform()->position();
    Tick();
    // The small allowance covers rounding in the distance.
    EXPECT_LE(Vector3::Distance(before, camera->transform()->position()), 5 + 1e-4f);
    Tick(120);
    Vector2 f1, f2;
    Feet(f1, f2);
    // The player is framed alone, so the view sits on it, the wall clamp aside.
    float halfWidth = mainCamera->orthographicSize * kAspect;
    // Near the left wall the view stops with its edge on the wall, so the rig may stand further
    // right than the player.
    EXPECT_NEAR(camera->transform()->position().x, std::max(f1.x, testsupport::FighterFloor::kLeftWall + halfWidth), 1e-2f);
}

TEST_F(BattleCameraFloorTest, ForcedCloseUpJumpsInFrontOfThePlayer) {
    StartFloor(-30, 30);
    Tick(5);
    BaseCharacter* player = floor.player;
    float width = player->physicHandler->PhysicCollider()->size().x;
    // The sign of the animator's x scale tells which way the fighter looks, as a mirrored figure
    // has a negative one.
    float facing = player->AnimatorTransform()->localScale().x > 0 ? 1 : -1;
    BattleCamera::StartSlowMotionFX(1, true);
    // One body width ahead of the player and a seventh of the close-up zoom above its position:
    // 41.6 / 7, about 5.94. No frame runs in between, so the jump has to happen inside the start
    // call.
    Vector3 want = player->transform()->position() + Vector3{facing * width, 52 * 4.0f / 5 / 7, 0};
    EXPECT_NEAR(camera->transform()->position().x, want.x, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, want.y, 1e-3f);
}

TEST_F(BattleCameraTest, FlashFadesInAndOutWithATapWhenVibrationIsOn) {
    auto* flash = app->CreateGameObject("Flash", camera->transform())->AddComponent<engine::SpriteRenderer>();
    flash->SetColor({1, 1, 1, 0});
    camera->FlashFX = flash;
    for (bool vibration : {true, false}) {
        GameData::I().SetVibrationStatus(vibration);
        // The counter keeps growing, so only the difference across the call tells whether this
        // flash asked for a pulse.
        auto pulses = engine::Haptics::pulsesRequested();
        camera->FlashEffect();
        EXPECT_EQ(engine::Haptics::pulsesRequested() - pulses, vibration ? 1u : 0u);
        // The flash peaks at an opacity of 0.3 and must be gone after 60 frames in all, so the
        // second round starts from a clear overlay.
        Tick(18);  // 0.3 s: in and holding
        EXPECT_NEAR(flash->GetColor().a, 0.3f, 1e-4f);
        Tick(42);  // 1 s: gone
        EXPECT_NEAR(flash->GetColor().a, 0, 1e-4f);
    }
    // The setting belongs to the shared game data, so it is switched back on for whatever runs
    // next.
    GameData::I().SetVibrationStatus(true);
}
