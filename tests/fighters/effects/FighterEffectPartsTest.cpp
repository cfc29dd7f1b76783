/*
 * Checks four small fighter components on bare objects: charge colours, the indicator above a
 * fighter, pinned axes and ghost copies. Each test builds just the objects its component looks
 * for, sets the public fields, then calls it or runs frames and reads the result from the scene.
 * Frame counts matter for the ghosts and for anything that follows a destroyed object.
 */
#include "support/EngineFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/CharacterIndicator.h"
#include "fighters/ChargeColorControl.h"
#include "fighters/ConsistentPosition.h"
#include "fighters/GhostEffect.h"

namespace {

using engine::Color;
using engine::Vector3;

class FighterEffectPartsTest : public testsupport::EngineFixture {};

TEST_F(FighterEffectPartsTest, ChargeColoursReachBothRenderersAndTheLastGradientKey) {
    const Color ki1{1, 0, 0, 1}, ki2{0, 0, 1, 1};
    struct Case {
        std::vector<engine::GradientColorKey> keys;
        std::vector<engine::GradientColorKey> expected;
    };
    // Only the last key's colour changes, and its time stays. An empty gradient has no last key,
    // so it becomes white at 0 and the second colour at 1.
    const Case cases[] = {
        {{{Color::White(), 0}, {Color::Black(), 0.5f}, {Color::White(), 1}},
         {{Color::White(), 0}, {Color::Black(), 0.5f}, {ki2, 1}}},
        {{}, {{Color::White(), 0}, {ki2, 1}}},
    };
    for (const Case& c : cases) {
        engine::GameObject* fx = engine::CreateGameObject("Charge");
        auto* control = fx->AddComponent<ChargeColorControl>();
        control->Effect1 = engine::CreateGameObject("Glow", fx->transform())->AddComponent<engine::ShapeRenderer>();
        control->Effect2 = engine::CreateGameObject("Ring", fx->transform())->AddComponent<engine::ShapeRenderer>();
        auto* particles = engine::CreateGameObject("Sparks", fx->transform())->AddComponent<engine::ParticleSystem>();
        particles->colorOverLifetime_.colorKeys = c.keys;
        control->Effect3 = particles;
        control->SetColor(ki1, ki2);
        EXPECT_EQ(control->Effect1->GetColor(), ki1);
        EXPECT_EQ(control->Effect2->GetColor(), ki2);
        // Stops the test on a size mismatch, since the loop below indexes both lists.
        ASSERT_EQ(particles->colorOverLifetime_.colorKeys.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(particles->colorOverLifetime_.colorKeys[i].color, c.expected[i].color);
            EXPECT_EQ(particles->colorOverLifetime_.colorKeys[i].time, c.expected[i].time);
        }
    }
    auto* bare = engine::CreateGameObject("Bare")->AddComponent<ChargeColorControl>();
    bare->SetColor(ki1, ki2);  // nothing to tint is fine
}

TEST_F(FighterEffectPartsTest, IndicatorStandsOverTheShadowAndHidesWhenTheFighterGoes) {
    engine::GameObject* fighter = engine::CreateGameObject("Fighter");
    fighter->transform()->SetPosition({10, 2, 1});
    engine::GameObject* skeleton = engine::CreateGameObject("Skeleton", engine::CreateGameObject("BODY", fighter->transform())->transform());
    // The shadow differs from the fighter on all three axes to show which one supplies each: x is
    // the shadow's 12, y is the fighter's 2 plus the offset 30, and z is the fighter's 1.
    engine::CreateGameObject("SHADOW", skeleton->transform())->transform()->SetPosition({12, -1, 0});
    auto* indicator = engine::CreateGameObject("Indicator")->AddComponent<CharacterIndicator>();
    indicator->offset = {0, 30, 0};
    // Starts hidden, so the check after Follow proves that Follow itself shows it.
    indicator->gameObject()->SetActive(false);

    indicator->Follow(fighter);
    EXPECT_TRUE(indicator->gameObject()->activeSelf());
    Tick();
    EXPECT_EQ(indicator->transform()->position(), Vector3(12, 32, 1));

    engine::Destroy(fighter);
    // Two frames leave room for the destroy to take effect and for the indicator to react to it.
    Tick(2);
    EXPECT_FALSE(indicator->gameObject()->activeSelf());
}

TEST_F(FighterEffectPartsTest, ConsistentPositionPinsOnlyTheChosenAxes) {
    engine::GameObject* o = engine::CreateGameObject("Pinned");
    auto* pin = o->AddComponent<ConsistentPosition>();
    // Only y is switched on, so -5 replaces 8 while x and z keep the object's own 7 and 9.
    pin->YConsistent = true;
    pin->Position = {1, -5, 2};
    o->transform()->SetPosition({7, 8, 9});
    Tick();
    EXPECT_EQ(o->transform()->position(), Vector3(7, -5, 9));
}

TEST_F(FighterEffectPartsTest, GhostCopiesEveryThirdFrameFadeByAgeAndExpire) {
    engine::GameObject* fighter = engine::CreateGameObject("Fighter");
    auto* sprite = fighter->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(4);
    fighter->transform()->SetPosition({3, 4, 0});
    auto* ghost = fighter->AddComponent<GhostEffect>();
    ghost->spriteRenderer = sprite;
    ghost->destroyFrame = 7;

    ghost->RunGhostFx(1, 0.5f, 0.5f, 0.9f);
    // Two frames give nothing and the third makes the first copy; three more make the second.
    Tick(2);
    EXPECT_EQ(ghost->liveCopies(), 0);
    Tick();
    ASSERT_EQ(ghost->liveCopies(), 1);
    EXPECT_EQ(ghost->copy(0)->sortingOrder(), 4);
    EXPECT_EQ(ghost->copy(0)->transform()->position(), Vector3(3, 4, 0));
    Tick(3);
    ASSERT_EQ(ghost->liveCopies(), 2);
    // With two copies alive, copy 0 has the full alpha of 0.9 and copy 1 half of it, 0.45.
    EXPECT_FLOAT_EQ(ghost->copy(0)->GetColor().a, 0.9f);
    EXPECT_FLOAT_EQ(ghost->copy(1)->GetColor().a, 0.45f);
    EXPECT_EQ(ghost->copy(1)->GetColor().g, 0.5f);

    ghost->StopGhostFx();
    // The second copy appeared on frame 6 and lives 7 frames, so both are gone by frame 13.
    Tick(7);
    EXPECT_EQ(ghost->liveCopies(), 0) << "copies age out after a stop";
    // One more frame lets the expired copies leave the scene. The single renderer still found is
    // the fighter's own.
    Tick();
    EXPECT_TRUE(app->FindObjectsOfType<engine::SpriteRenderer>().size() == 1u);
}

}  // namespace
