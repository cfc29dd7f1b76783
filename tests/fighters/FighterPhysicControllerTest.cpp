/*
 * Runs a fighter-sized capsule over the test floor and checks how FighterPhysicController moves
 * it: standing, jumping, stopping at walls, teleporting, being pushed by a hit and scaling its
 * shadow. The fixture builds a new body for each test and lets it settle before the test begins.
 * Move, Jump and GetHit hand the controller a request, and Tick then runs the frame that carries
 * it out. Position after a request is therefore read after a Tick, while vertical speed can be
 * read straight after the call.
 */
#include "support/TestFloor.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "fighters/FighterPhysicController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vector2;

// A body alone on the floor: the controller and a capsule of fighter size, no fighter component.
class FighterPhysicsTest : public testsupport::TestFloor {
protected:
    // The capsule sits on a child object while the controller moves the root, so X and Y read the
    // root. The capsule's width of 12 is where the 6 units in the wall test come from. Both shadow
    // fields are set before the first tick, and the two ticks let the body become grounded.
    void SetUp() override {
        BuildMap();
        engine::GameObject* root = app->CreateGameObject("Body");
        root->transform()->SetPosition({0, kStandY, 0});
        engine::GameObject* body = app->CreateGameObject("BODY", root->transform());
        body->AddComponent<engine::CapsuleCollider2D>()->SetSize({12, 34});
        shadow = app->CreateGameObject("Shadow", root->transform())->transform();
        physics = root->AddComponent<FighterPhysicController>();
        physics->mShadow = shadow;
        physics->ShadowMaxScale = 2;
        Tick(2);
    }
    float X() const { return physics->transform()->position().x; }
    float Y() const { return physics->transform()->position().y; }
    // Moves by speed x step every frame until the count runs out.
    void Walk(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Move takes a distance for one frame, not a speed, so it is given again before every
            // Tick.
            physics->Move({speed * kStep, 0});
            Tick();
        }
    }

    FighterPhysicController* physics = nullptr;
    engine::Transform* shadow = nullptr;
};

TEST_F(FighterPhysicsTest, StandingStaysGroundedAndStill) {
    EXPECT_TRUE(physics->IsGrounded());
    Tick(60);
    EXPECT_TRUE(physics->IsGrounded());
    EXPECT_EQ(physics->OnAirMovement().y, 0);
    EXPECT_NEAR(Y(), kStandY, 1e-3);
    EXPECT_NEAR(physics->GroundYPos(), 0, 1e-3);
}

TEST_F(FighterPhysicsTest, JumpArcRisesAndLandsUnderGravity) {
    struct Case {
        Vector2 jump;
        float apex;    // the stepped rise at 60 steps a second: v^2 / 2g less the integration's lag
        float landX;   // x drift over the flight
    };
    // A rise at 335 with a flight of 0.67 s implies gravity near 1000, so v^2 / 2g is about 56.1.
    // Stepping at 1/60 s loses about 335 / 120 = 2.8 of that, which leaves 53.3. The sideways
    // cases drift 70 x 0.67 = 46.9 units.
    const std::vector<Case> cases = {{{0, 335}, 53.3f, 0}, {{70, 335}, 53.3f, 70 * 0.67f}, {{-70, 335}, 53.3f, -70 * 0.67f}};
    for (const auto& c : cases) {
        physics->Teleport({0, kStandY});
        Tick(2);
        physics->Jump(c.jump);
        float top = Y();
        int frames = 0;
        bool landed = false;
        while (frames < 120 && !landed) {
            Tick();
            ++frames;
            top = std::max(top, Y());
            landed = physics->IsGrounded();
        }
        SCOPED_TRACE(c.jump.x);
        ASSERT_TRUE(landed);
        EXPECT_TRUE(physics->BecameGroundedThisFrame());
        EXPECT_NEAR(frames * kStep, 0.67f, 0.04f);
        EXPECT_NEAR(top - kStandY, c.apex, 0.1f);
        EXPECT_NEAR(X(), c.landX, 2.5f);
        EXPECT_NEAR(Y(), kStandY, 1e-3);
    }
}

TEST_F(FighterPhysicsTest, JumpRefusedOffTheGroundOnLandingAndWhileMovedVertically) {
    // In the air.
    physics->Jump({0, 335});
    Tick(5);
    float vy = physics->OnAirMovement().y;
    physics->Jump({0, 335});
    EXPECT_EQ(physics->OnAirMovement().y, vy);

    // In the step of landing.
    while (!physics->IsGrounded()) Tick();
    ASSERT_TRUE(physics->BecameGroundedThisFrame());
    physics->Jump({0, 335});
    EXPECT_LE(physics->OnAirMovement().y, 0);
    Tick();
    EXPECT_TRUE(physics->IsGrounded());

    // While something else moves the body up or down; a sideways move does not stop it.
    struct Case {
        Vector2 gathered;
        bool jumps;
    };
    // The cases bracket a small tolerance for vertical movement: 0.0005 down still allows a jump,
    // 0.01 down does not.
    for (const Case& c : std::vector<Case>{{{0, 0.5f}, false}, {{0, -0.01f}, false}, {{0, -0.0005f}, true}, {{3, 0}, true}}) {
        physics->Teleport({0, kStandY});
        Tick(3);
        physics->Move(c.gathered);
        physics->Jump({0, 335});
        EXPECT_EQ(physics->OnAirMovement().y > 0, c.jumps) << c.gathered.x << "," << c.gathered.y;
        // An accepted jump lasts about 40 ticks, so 60 bring the body down before the next case.
        Tick(60);
    }
}

TEST_F(FighterPhysicsTest, WallsStopTheCapsuleEdgeAndReportOnlyWhileMovingIntoThem) {
    struct Case {
        float speed;
        float stopX;
    };
    for (const Case& c : std::vector<Case>{{-300, kLeftWall + 6}, {300, kRightWall - 6}}) {
        physics->Teleport({0, kStandY});
        Tick();
        // Sixty steps at 300 units a second ask for 300 units, so each wall has to be nearer than
        // that for the body to reach it.
        Walk(c.speed, 60);
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(X(), c.stopX, 1e-3);
        EXPECT_TRUE(physics->IsHitWall());
        Tick();  // no move: no cast
        Walk(-c.speed, 1);
        EXPECT_FALSE(physics->IsHitWall());
    }
}

TEST_F(FighterPhysicsTest, TeleportLeavesNoVelocity) {
    physics->Teleport({80, kStandY});
    Tick();
    EXPECT_NEAR(X(), 80, 1e-3);
    // If the 80 units were counted as travel within one step, the speed would read about 4800.
    EXPECT_NEAR(physics->Velocity().x, 0, 1e-3);
    Walk(60, 1);
    EXPECT_NEAR(physics->Velocity().x, 60, 1e-2);
}

TEST_F(FighterPhysicsTest, HitPushReplacesTheGatheredMoveAndStopsTheJump) {
    physics->Jump({0, 335});
    Tick(5);
    physics->Move({50, 0});
    physics->GetHit({-2, 0});
    // The jump is cancelled inside GetHit itself, before any further tick.
    EXPECT_EQ(physics->OnAirMovement().y, 0);
    float x = X();
    Tick();
    // Adding the push to the gathered move would end at x + 48; only the push of -2 may remain.
    EXPECT_NEAR(X(), x - 2, 1e-3);
}

TEST_F(FighterPhysicsTest, ShadowShrinksWithHeightAndStaysOnTheGroundLine) {
    struct Case {
        float height;
        float scale;
    };
    // The scale falls linearly from ShadowMaxScale to zero at 100 units: at 50 it is 2 x (1 - 0.5)
    // = 1. At 140 the same line would give -0.8, so it has to stop at zero.
    for (const Case& c : std::vector<Case>{{0, 2}, {50, 1}, {100, 0}, {140, 0}}) {
        physics->SetEnabled(false);  // hold the body where it is put
        physics->transform()->SetPosition({0, c.height, 0});
        // Update is called by hand because no tick runs here, so neither gravity nor landing
        // changes the height under test.
        physics->Update();
        EXPECT_NEAR(shadow->localScale().x, c.scale, 1e-3) << c.height;
        EXPECT_NEAR(shadow->position().y, 0, 1e-3);
    }
}

TEST_F(FighterPhysicsTest, WorksWithoutAShadow) {
    physics->mShadow = nullptr;
    physics->Jump({0, 335});
    Tick(60);
    EXPECT_TRUE(physics->IsGrounded());
}

}  // namespace
