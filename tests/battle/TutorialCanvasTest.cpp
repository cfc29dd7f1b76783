/*
 * Checks the tutorial overlay on its own: where its four blocking frames lie around a highlight
 * hole, which presses it stops, and which calls must leave it as it was. The fixture places the
 * overlay in a running application, shows it and hands it to the test, which calls it directly and
 * reads back its public parts. Holes are given at a screen position but compared in canvas units,
 * so the screen size has to be set before the overlay is built. The last test leaves the overlay
 * out and looks up the step controls on the real battle layout.
 */
#include "support/EngineFixture.h"
#include "support/ScreenSize.h"

#include "battle/TutorialCanvas.h"
#include "battle/TutorialCanvasTemplate.h"
#include "battle/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"

#include <array>
#include <string_view>

namespace {

using Corvane::UI::TutorialCanvas;
using engine::Vector2;
using Input = TutorialManager::eTutorialInputType;

struct FramePlace {
    Vector2 position, size;
};

class TutorialCanvasTest : public testsupport::EngineFixture {
protected:
    // The template is registered before it is placed, and one frame runs before the overlay is
    // shown. The returned pointer belongs to the current application, so a test that replaces the
    // application has to call this again.
    TutorialCanvas* Build() {
        TutorialCanvasTemplate::Register();
        TutorialCanvasTemplate::Place();
        auto* overlay = engine::FindObjectOfType<TutorialCanvas>();
        EXPECT_NE(overlay, nullptr);
        Tick();
        overlay->ShowTutorial();
        return overlay;
    }
    // Returns a copy of position and size, so a test can keep the values from before a call and
    // compare them afterwards. An index past the last frame throws through at().
    static FramePlace Frame(const TutorialCanvas& overlay, int index) {
        const auto& frame = overlay.IgnoreImage.at(static_cast<std::size_t>(index));
        return {frame->anchoredPosition(), frame->sizeDelta_};
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// The four frames around highlight 0, in the overlay's canvas units, origin at its centre.
TEST_F(TutorialCanvasTest, FramesLeaveOnlyTheHoleOpenOnAnyScreen) {
    struct Case {
        const char* name;
        int screenW, screenH;
        Vector2 holeAt;  // screen pixels
        // In canvas units, unlike the position: on the 1280 x 720 screen a hole of 100 still
        // leaves the frames starting 50 units from its centre.
        Vector2 holeSize;
        std::array<FramePlace, 4> frames;  // right, left, below, above
    };
    // Each frame runs from a hole edge to the canvas edge. For the centred hole of 100, the right
    // frame spans 50 to 960, so it is 910 wide with its centre at 505. Where the hole passes the
    // canvas edge, the size stops at 0 but the position stays the midpoint of both edges: a hole
    // from 860 to 1060 gives the right frame width 0 at (1060 + 960) / 2 = 1010.
    const Case cases[] = {
        {"100 x 100 at the centre", 1920, 1080, {960, 540}, {100, 100},
         {{{{505, 0}, {910, 1080}}, {{-505, 0}, {910, 1080}}, {{0, -295}, {100, 490}}, {{0, 295}, {100, 490}}}}},
        {"past the right edge", 1920, 1080, {1920, 540}, {200, 200},
         {{{{1010, 0}, {0, 1080}}, {{-50, 0}, {1820, 1080}}, {{960, -320}, {200, 440}}, {{960, 320}, {200, 440}}}}},
        {"centre of a 1280 x 720 screen", 1280, 720, {640, 360}, {100, 100},
         {{{{505, 0}, {910, 1080}}, {{-505, 0}, {910, 1080}}, {{0, -295}, {100, 490}}, {{0, 295}, {100, 490}}}}},
        {"bottom-left corner of a 1280 x 720 screen", 1280, 720, {0, 0}, {200, 100},
         {{{{50, 0}, {1820, 1080}}, {{-1010, 0}, {0, 1080}}, {{-960, -565}, {200, 0}}, {{-960, 25}, {200, 1030}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScreenSize screen(c.screenW, c.screenH);
        // The old application is destroyed first; assigning the new one directly would construct
        // it while the old one still exists.
        app.reset();
        app = std::make_unique<engine::Application>();
        TutorialCanvas* overlay = Build();
        // The canvas keeps its 1920 x 1080 units on the smaller screen too, which is why one table
        // of expected frames serves both screen sizes.
        ExpectNear(overlay->TutorialCanvasSize(), {1920, 1080}, "canvas size");
        overlay->SetMask(0, c.holeAt, c.holeSize, false, c.holeAt, Input::Touch, 1);
        for (int i = 0; i < 4; ++i) {
            ExpectNear(Frame(*overlay, i).position, c.frames[static_cast<std::size_t>(i)].position, "frame position");
            ExpectNear(Frame(*overlay, i).size, c.frames[static_cast<std::size_t>(i)].size, "frame size");
        }
        EXPECT_TRUE(overlay->HandHolder.front()->gameObject()->activeSelf());
        // Inside the hole a press goes through; on a frame or the skip button it does not.
        EXPECT_EQ(overlay->BlocksPress(c.holeAt), false);
        Tick();
        // The centre of the button's world rectangle is passed on as a press position; in all four
        // cases it lies outside the hole.
        Vector2 skip = overlay->SkipButton->gameObject()->GetComponent<engine::ui::RectTransform>()->WorldRect().center();
        EXPECT_TRUE(overlay->BlocksPress(skip));
    }
}

TEST_F(TutorialCanvasTest, AMaskPastTheHighlightsAndAHiddenMessageChangeNothingElse) {
    testsupport::ScreenSize screen(1920, 1080);
    TutorialCanvas* overlay = Build();
    overlay->SetMessage(true, "Hello", 0.3f, 1, true);
    overlay->SetMask(0, {960, 540}, {100, 100}, false, {960, 540}, Input::Touch, 1);
    overlay->SetMessage(true, "First", 0.3f, 1, false);
    engine::Transform* mc = overlay->MC->transform();
    // If the box were still last, a call that moved it to the end would leave its index the same
    // and go unnoticed.
    mc->parent()->GetChild(0)->SetAsLastSibling();  // the message box no longer last
    int order = mc->GetSiblingIndex();
    FramePlace right = Frame(*overlay, 0);

    // NumMask() is one past the last valid index. The size, flag and input type differ from the
    // earlier call, so any part of it that took effect would show in the checks below.
    overlay->SetMask(overlay->NumMask(), {0, 0}, {400, 400}, true, {0, 0}, Input::Drag, 1);
    EXPECT_EQ(mc->GetSiblingIndex(), order);
    ExpectNear(Frame(*overlay, 0).size, right.size, "frame 0 untouched");
    EXPECT_FALSE(overlay->HandHolder.back()->gameObject()->activeSelf());

    // Hiding the message must not write the new text, so the label still reads "First".
    overlay->SetMessage(false, "Second", 0.3f, 1, true);
    EXPECT_FALSE(overlay->MC->gameObject()->activeSelf());
    EXPECT_EQ(overlay->TutorialText->text, "First");

    // Between steps the whole screen blocks.
    overlay->DoneTutorial("Good job!! Go to next step!");
    // Frame 0 alone now covers the canvas, centred at 0 with the full 1920 x 1080, so a press at
    // the former hole is stopped as well.
    ExpectNear(Frame(*overlay, 0).position, {0, 0}, "full-screen frame");
    ExpectNear(Frame(*overlay, 0).size, {1920, 1080}, "full-screen frame");
    EXPECT_TRUE(overlay->BlocksPress({960, 540}));
    EXPECT_FALSE(overlay->Mask.front()->gameObject()->activeSelf());
    EXPECT_EQ(overlay->TutorialText->text, "Good job!! Go to next step!");
}

// The step table's control names against the battle HUD's own layout.
TEST_F(TutorialCanvasTest, EveryStepControlIsFoundOnTheBattleHud) {
    auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    auto hud = Corvane::UI::UiLayout::Build("UI/BattleMenu", canvas->transform());
    auto names = TutorialManager::StepControlNames();
    // The count keeps the loop below from passing on an empty table.
    EXPECT_EQ(names.size(), 9u);
    for (std::string_view name : names) EXPECT_NE(TutorialManager::FindControl(hud.root()->transform(), name), nullptr) << name;
    // A name that is not on the layout has to give null, otherwise the lookups above would prove
    // nothing.
    EXPECT_EQ(TutorialManager::FindControl(hud.root()->transform(), "Joystick-1"), nullptr);
}

}  // namespace
