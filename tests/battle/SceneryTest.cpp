/*
 * Checks the moving parts of a stage: a cloud that crosses to its target and starts again, a
 * foreground layer that shifts with the main camera, and a texture that scrolls with the game
 * clock. Each test builds its objects by hand, ticks the engine and compares the result with
 * worked values. The time scale is static, so the fixture sets it back to 1.
 */
#include "battle/MovingCloud.h"
#include "battle/MovingForgeGround.h"
#include "battle/Parallax.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class SceneryTest : public testsupport::EngineFixture {
protected:
    ~SceneryTest() override { engine::Time::SetTimeScale(1); }
};

// Target x 100: the crossing runs from -100 to 100 in 10 s of scaled time.
TEST_F(SceneryTest, CloudCrossesFromItsOwnPhaseAndWraps) {
    struct Case {
        const char* name;
        float startX;
        float timeScale;
        int frames;
        float step;
        float x;
    };
    // 200 units in 10 s are 20 a second, so a frame of 0.25 s moves 5. The wrapping cloud goes
    // from 90 to 95, reaches the end at 100 and is at -95 after the third frame. At half speed a
    // frame moves 2.5, so two make 5.
    const Case cases[] = {
        {"from the start", -100, 1, 1, 0.25f, -95},
        {"placed mid-way", 0, 1, 1, 0.25f, 5},
        {"several frames", 0, 1, 4, 0.25f, 20},
        {"wraps back to the start", 90, 1, 3, 0.25f, -95},
        {"slowed time", 0, 0.5f, 2, 0.25f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        engine::GameObject* target = engine::CreateGameObject("Target");
        target->transform()->SetPosition({100, -500, 3});
        engine::GameObject* cloud = engine::CreateGameObject("Cloud");
        cloud->transform()->SetPosition({c.startX, 80, 8});
        auto* mover = cloud->AddComponent<MovingCloud>();
        mover->TargetPoint = target->transform();
        Tick(c.frames, c.step);
        EXPECT_NEAR(cloud->transform()->position().x, c.x, 1e-3f);
        EXPECT_EQ(cloud->transform()->position().y, 80);  // keeps its own height and depth
        EXPECT_EQ(cloud->transform()->position().z, 8);
        engine::Destroy(cloud);
        engine::Destroy(target);
        // A tick of no length lets both objects go before the next case without moving the clock.
        Tick(1, 0);
    }
}

TEST_F(SceneryTest, ForegroundFollowsTheMainCameraByItsShare) {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({40, 20, -30});
    engine::GameObject* layer = engine::CreateGameObject("Near");
    layer->transform()->SetPosition({5, -40, 6});
    auto* mover = layer->AddComponent<MovingForgeGround>();
    mover->MovingPercent = {0.5f, 0.25f, 0};
    mover->CenterPos = {0, 0, -30};
    Tick();
    EXPECT_EQ(layer->transform()->position(), (Vector3{5, -40, 6}));  // the first frame only finds the camera
    struct Step {
        Vector3 camera;
        Vector3 layer;
    };
    // The layer moves from its own place by the camera's distance from CenterPos times
    // MovingPercent. The camera at (40, 20, -30) is (40, 20, 0) away, which gives (20, 5, 0), so
    // (5, -40, 6) becomes (25, -35, 6). The last step returns to the centre and shows that no
    // error adds up.
    const Step steps[] = {{{40, 20, -30}, {25, -35, 6}}, {{-60, 0, -10}, {-25, -40, 6}}, {{0, 0, -30}, {5, -40, 6}}};
    for (const Step& s : steps) {
        camera->transform()->SetPosition(s.camera);
        Tick();
        EXPECT_EQ(layer->transform()->position(), s.layer);
    }
}

TEST_F(SceneryTest, ParallaxScrollsTheTextureWithTheGameClock) {
    engine::GameObject* haze = engine::CreateGameObject("Haze");
    auto* renderer = haze->AddComponent<engine::SpriteRenderer>();
    auto* parallax = haze->AddComponent<Parallax>();
    parallax->speed = 0.25f;
    parallax->offset = {0, 0.5f};
    for (int frame = 1; frame <= 3; ++frame) {
        Tick(1, 0.25f);
        EXPECT_FLOAT_EQ(renderer->textureOffset.x, engine::Time::time() * 0.25f);
        EXPECT_FLOAT_EQ(renderer->textureOffset.y, 0.5f);
    }
    // Guards the loop above, which would also pass with a clock standing at 0.
    EXPECT_GT(renderer->textureOffset.x, 0);
}

}  // namespace
