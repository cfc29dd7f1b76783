/*
 * Makes sure the on-screen controls leave the fighters visible when a fight begins. A seeded match
 * is stepped until its trace reports the fight banner; then the stick and the round buttons are
 * compared, as screen rectangles, with the figure of the current fighter on both sides. Fighter
 * boxes are in world units and have to pass through the camera first, while the widgets'
 * rectangles are already in pixels.
 */
#include "support/MatchDriver.h"

#include "battle/BattleManager.h"
#include "battle/TouchControlRig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::ui::Rect;
using testsupport::MatchDriver;

// The drawn figure reaches past its hurt box: hair, fists and feet.
constexpr float kFigureWidthShare = 2.0f;
// With both shares, a hurt box of 10 x 20 is tested as a figure of 20 x 24.
constexpr float kFigureHeightShare = 1.2f;

// The comparisons are strict, so rectangles that merely share an edge, such as x 0 to 10 and 10 to
// 20, do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The fighter's figure on the screen, in pixels from the bottom left: its hurt box, widened to the drawing.
Rect ScreenBounds(const BaseCharacter& fighter, const engine::Camera& camera) {
    engine::Transform* body = fighter.transform()->Find("BODY");
    engine::Bounds box = body->gameObject()->GetComponent<engine::BoxCollider2D>()->bounds();
    // Changing the size keeps the centre, so the box grows evenly on both sides. It has to happen
    // before min() and max() are read for the projection.
    box.size = {box.size.x * kFigureWidthShare, box.size.y * kFigureHeightShare, box.size.z};
    engine::Vector3 low = camera.WorldToScreenPoint(box.min()), high = camera.WorldToScreenPoint(box.max());
    // Taking the minimum and the absolute difference keeps the rectangle's size positive whichever
    // corner projects lower.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

bool FightBannerShown(const MatchDriver& driver) {
    const auto& trace = driver.Trace();
    return std::find(trace.begin(), trace.end(), "fight banner") != trace.end();
}

TEST(HudThumbBandTest, NoTouchControlCoversEitherFighterAtTheSpawnFraming) {
    // Seeding before the application exists makes its start-up draw from the same sequence in each
    // run.
    engine::Random::InitState(7);
    engine::Application app;
    MatchDriver driver(app);
    ASSERT_TRUE(driver.StartGame());
    driver.PushVersus({0, 2}, {1, 4});
    for (int i = 0; i < 600 && !FightBannerShown(driver); ++i) driver.Step();
    // The loop also ends after 600 frames without a banner; this tells the two outcomes apart.
    ASSERT_TRUE(FightBannerShown(driver));

    auto* camera = engine::Camera::main();
    auto* rig = engine::FindObjectOfType<TouchControlRig>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(rig, nullptr);
    std::vector<std::pair<std::string, Rect>> controls{{"stick", rig->stick_->WorldRect()}};
    for (const auto& widget : rig->buttons_)
        if (widget.round) controls.emplace_back(widget.button, widget.rect->WorldRect());
    // The stick and seven round buttons; a widget that lost its round flag would otherwise drop
    // out unchecked.
    ASSERT_EQ(controls.size(), 8u);
    for (const auto& side : {BattleManager::I()->PlayerInfo, BattleManager::I()->NPCInfo}) {
        BaseCharacter* fighter = side->CurrentCharacter();
        ASSERT_NE(fighter, nullptr);
        Rect figure = ScreenBounds(*fighter, *camera);
        SCOPED_TRACE(fighter->gameObject()->name());
        for (const auto& [name, area] : controls) EXPECT_FALSE(Overlaps(area, figure)) << name;
    }
}

}  // namespace
