/*
 * Runs the game from its start with real drawing and follows what a new player sees: the splash,
 * the main menu under the policy popup, then the first story fight. Two kinds of evidence are
 * combined: the canvas manager says which screen is open, and single pixels show that it was
 * really drawn. Positions are given in the menus' layout units and scaled to screen pixels for
 * reading colours and for clicking. A static flag on the policy popup records the acceptance.
 */
#include "support/GameFixture.h"

#include "engine/render/RenderFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTextures.h"
#include "framework/ui/CanvasManager.h"
#include "menus/PolicyPopup.h"

#include <filesystem>
#include <string>

namespace {

using engine::Color32;
using engine::Vector2;
using Corvane::UI::CanvasManager;

constexpr const char* kPolicy = "Popup/PolicyPopup";

class StartupScreensTest : public testsupport::GameFixture {
protected:
    // A destructor's body runs before the members and the base class go, so the textures are
    // dropped while the harness and the app still exist.
    ~StartupScreensTest() override { engine::ui::UiTextures::Clear(); }

    // The menus are laid out on 1920 x 1080; the screen is 1280 x 720.
    static Vector2 Pixels(Vector2 canvas) { return canvas * (720.0f / 1080.0f); }

    // The position is in layout units and scaled here. The message carries the colour that was
    // found, so a failure can be read without opening the screenshot.
    void ExpectColour(const char* what, Vector2 canvas, Color32 expected, int tolerance = 4) {
        Color32 got = ui.At(Pixels(canvas));
        EXPECT_TRUE(rendertest::Near(got, expected, tolerance)) << what << ": " << rendertest::Describe(got);
    }
    // Written for people to look at, not compared with anything.
    void Screenshot(const std::string& name) {
        auto file = std::filesystem::path(::testing::TempDir()) / name;
        EXPECT_TRUE(ui.backend.SavePng(file));
    }
    // Already in screen pixels, so it must not go through Pixels() again. Without a popup or
    // button it gives the origin; the click then misses and the checks after it fail, with no null
    // pointer followed.
    Vector2 AcceptButtonCentre() {
        auto* popup = engine::FindObjectOfType<PolicyPopup>();
        if (!popup || !popup->ButtonOk) return {};
        return engine::ui::RectTransform::Ensure(popup->ButtonOk->gameObject())->WorldRect().center();
    }

    // The base class is built first, so its app exists by the time the harness takes it.
    uitest::UiHarness ui{*app};
};

TEST_F(StartupScreensTest, SplashThenMainMenuUnderThePolicyWhichTheAcceptButtonCloses) {
    StartGame();
    Tick();
    // Corner pixels: the top of each screen's sky, dimmed by the popup's backdrop while it is open.
    ExpectColour("splash sky", {8, 1072}, {56, 20, 81, 255});

    // Waits on a condition with a limit of 600 frames, because the length of the splash is not
    // fixed here.
    ASSERT_TRUE(TickUntil([] { return CanvasManager::I()->IsOpen(kPolicy); }, 600));
    Tick(40);  // the splash fades once the main menu is up
    Screenshot("kiclash-main-menu.png");
    ExpectColour("main menu sky under the backdrop", {8, 1072}, {12, 20, 49, 255});
    ExpectColour("policy panel", {460, 540}, {31, 33, 56, 255}, 2);
    EXPECT_TRUE(errors.empty());

    // Layout x 200 becomes pixel 133, left of the panel that was sampled at 460. The click falls
    // on the backdrop.
    ui.Click(*app, Pixels({200, 540}));
    EXPECT_TRUE(CanvasManager::I()->IsOpen(kPolicy)) << "a click beside the panel does not close it";
    EXPECT_FALSE(PolicyPopup::IsClosedPolicyPopup);

    ui.Click(*app, AcceptButtonCentre());
    EXPECT_TRUE(PolicyPopup::IsClosedPolicyPopup);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(kPolicy));
    Tick();
    EXPECT_TRUE(CanvasManager::I()->IsOpen("PreBattle")) << "the first story fight follows";
    Screenshot("kiclash-first-fight.png");
    ExpectColour("versus screen, the player's side", {8, 1072}, {13, 37, 109, 255});
}

}  // namespace

namespace {

TEST_F(StartupScreensTest, TheBackChoiceAcceptsThePolicyLikeItsButton) {
    StartGame();
    ASSERT_TRUE(TickUntil([] { return CanvasManager::I()->IsOpen(kPolicy); }, 600));
    // The flag is static and could still be set by an earlier test. Checking it first proves that
    // the choice below is what sets it.
    EXPECT_FALSE(PolicyPopup::IsClosedPolicyPopup);
    engine::FindObjectOfType<PolicyPopup>()->HandleSafeChoice();
    EXPECT_TRUE(PolicyPopup::IsClosedPolicyPopup);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(kPolicy));
}

}  // namespace
