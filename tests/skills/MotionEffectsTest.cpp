/*
 * Runs small motion components on bare objects and compares their lifetime, position or rotation
 * after a known number of 1/60 s frames. Destruction and movement follow the scaled game clock,
 * while rotation follows real time. Tests that change the global time scale set it back to 1
 * before each case ends, as later cases share it.
 */
#include "support/EngineFixture.h"

#include "skills/AutoDestroyFX.h"
#include "skills/AutoMoveFX.h"
#include "skills/AutoRotate.h"
#include "skills/SequenceMoveFX.h"

#include <vector>

namespace {

using engine::Vector3;

class MotionEffectsTest : public testsupport::EngineFixture {
protected:
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
};

TEST_F(MotionEffectsTest, AutoDestroyCountsGameTime) {
    struct Case {
        float lifeTime, timeScale;
        int aliveAt, goneBy;  // frames of 1/60 s; goneBy 0: never within the run
    };
    const Case cases[] = {
        {1, 1, 59, 61},
        {0.5f, 1, 29, 31},
        {1, 0.5f, 119, 121},
        {1, 0, 600, 0},
    };
    // A life of 1 s takes 60 frames at full scale and 120 at half, checked one frame either side.
    // At scale 0 game time stands still, so the object must survive all 600 frames.
    for (const Case& c : cases) {
        // Combines both values into a label that differs per case, such as 10.5 for a life of 1 at
        // scale 0.5.
        SCOPED_TRACE(c.lifeTime * 10 + c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        engine::GameObject* fx = engine::CreateGameObject("Fx");
        fx->AddComponent<AutoDestroyFX>()->lifeTime = c.lifeTime;
        engine::Ref<engine::GameObject> alive(fx);
        Tick(c.aliveAt);
        EXPECT_TRUE(alive);
        if (c.goneBy > 0) {
            Tick(c.goneBy - c.aliveAt);
            EXPECT_FALSE(alive);
        } else {
            // With the clock stopped the object would never remove itself.
            engine::Destroy(fx);
            Tick();
        }
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(MotionEffectsTest, MoveRunsOnGameTimeAndRotateOnRealTime) {
    struct Case {
        float timeScale;
        Vector3 moved;  // after 30 frames
        float turned;
    };
    // 4 units per second along (1, -0.5); 90 degrees per second clockwise.
    const Case cases[] = {
        {1, {2, -1, 0}, -45},
        {0.5f, {1, -0.5f, 0}, -45},
        {0, {0, 0, 0}, -45},
    };
    // 30 frames are 0.5 s, so at full scale the shift is 4 * 0.5 * (1, -0.5) = (2, -1). The
    // direction is used at its own length, not normalised. The turn is 90 * 0.5 = 45 degrees at
    // every scale, negative for clockwise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        engine::GameObject* fx = engine::CreateGameObject("Fx");
        fx->transform()->SetPosition({3, 4, 1});
        auto* move = fx->AddComponent<AutoMoveFX>();
        move->moveDirection = {1, -0.5f, 0};
        move->speed = 4;
        fx->AddComponent<AutoRotate>()->Speed = 90;
        Tick(30);
        ExpectNear(fx->transform()->position(), Vector3{3, 4, 1} + c.moved);
        EXPECT_NEAR(fx->transform()->localRotation(), c.turned, 1e-3f);
        engine::Destroy(fx);
        engine::Time::SetTimeScale(1);
        Tick();
    }
}

TEST_F(MotionEffectsTest, SequenceMoveChainsRelativeSteps) {
    engine::GameObject* fx = engine::CreateGameObject("Fx");
    fx->transform()->SetPosition({1, 1, 0});
    // Each entry is a delay, an offset from where the previous step ended, and a duration. The
    // second step waits from frame 60 to 90 and ends at 120. The negative delay of the third
    // counts as none, so it starts at 120 and ends at 180 on x = 11 - 3 = 8.
    fx->AddComponent<SequenceMoveFX>()->MoveData = {
        {0, {10, 0, 0}, 1},
        {0.5f, {0, 5, 0}, 0.5f},
        {-1, {-3, 0, 0}, 1},
    };
    struct Point {
        int frame;  // since the start
        Vector3 at;
    };
    // Each step eases out (quadratic): halfway through it has covered three quarters.
    const Point points[] = {
        {30, {8.5f, 1, 0}},  {60, {11, 1, 0}},  {80, {11, 1, 0}},  {90, {11, 1, 0}},
        {105, {11, 4.75f, 0}}, {120, {11, 6, 0}}, {150, {8.75f, 6, 0}}, {180, {8, 6, 0}}, {240, {8, 6, 0}},
    };
    int frame = 0;
    for (const Point& p : points) {
        SCOPED_TRACE(p.frame);
        // The listed frames count from the start, so only the difference is ticked.
        Tick(p.frame - frame);
        frame = p.frame;
        ExpectNear(fx->transform()->position(), p.at);
    }
}

TEST_F(MotionEffectsTest, AnEmptySequenceStaysPut) {
    engine::GameObject* fx = engine::CreateGameObject("Fx");
    fx->transform()->SetPosition({1, 2, 0});
    fx->AddComponent<SequenceMoveFX>();
    Tick(30);
    EXPECT_EQ(fx->transform()->position(), Vector3(1, 2, 0));
}

}  // namespace
