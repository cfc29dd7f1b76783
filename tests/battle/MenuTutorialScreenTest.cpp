/*
 * Runs the game from a saved selection until the menu tutorial starts by itself, then checks its
 * text and clicks beside and inside the hole in the dark overlay. Only the click inside may end
 * the tutorial and move the stored step on to 1.
 */
#include "support/GameFixture.h"

#include "battle/TutorialCanvas.h"
#include "battle/TutorialManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTextures.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"

namespace {

class MenuTutorialScreenTest : public testsupport::GameFixture {
protected:
    // The tutorial flag is static and outlives the fixture, so a test that stops before the
    // closing click would leave it set for the next one.
    ~MenuTutorialScreenTest() override {
        engine::ui::UiTextures::Clear();
        TutorialManager::OnTutorial = false;
    }
    uitest::UiHarness ui{*app};
};

// Back on the main menu after the first fight, the reward tutorial points at the reward button; a click in its
// hole finishes it.
TEST_F(MenuTutorialScreenTest, TheMainMenuLeadsToTheRewardButtonAndItsClickFinishesTheTutorial) {
    StartWithSavedSelection();
    ASSERT_TRUE(TickUntilStarted());
    GameData::I().SetIsDoneTutorial(true);
    ASSERT_TRUE(TickUntil([] { return TutorialManager::OnTutorial; }, 10));
    Tick(40);  // the dark fades in
    Corvane::UI::TutorialCanvas* overlay = TutorialManager::I()->Canvas();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->TutorialText->text, "You have some reward! Come to get it!");
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-menu-tutorial.png"));

    auto* hole = overlay->Mask.front()->gameObject()->GetComponent<engine::ui::RectTransform>();
    engine::ui::Rect area = hole->WorldRect();
    // 30 to the left of the hole's left edge at its middle height, so the press lands on the dark
    // frame.
    ui.Click(*app, {area.x - 30, area.center().y});
    Tick();
    EXPECT_TRUE(TutorialManager::OnTutorial) << "a click beside the hole does nothing";
    ui.Click(*app, area.center());
    Tick(2);
    EXPECT_FALSE(TutorialManager::OnTutorial);
    EXPECT_EQ(GameData::I().GetTutorialStep(), 1);
}

}  // namespace
