/*
 * Checks the HUD against the real screen: where touches land and what gets drawn. The touch test
 * taps each button at the centre of its widget on two screen sizes and steers the stick, reading
 * the result back from the touch controls. The picture test sets up a fight over a map, saves two
 * PNGs for people and samples a few pixels of the P1 health bar itself. In both, a Tick has to
 * follow a change before its effect is read.
 */
#include "BattleMenuFixture.h"
#include "battle/MapInfo.h"
#include "battle/MapTemplates.h"
#include "battle/TouchControlRig.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHarness.h"
#include "engine/platform/Screen.h"
#include "support/ScreenSize.h"
#include "engine/ui/UiTextures.h"

#include <string>

namespace {

using engine::Vector2;
using hudtest::Frames;

class BattleMenuTouchTest : public hudtest::BattleMenuFixture {
protected:
    testsupport::ScreenSize screen{1920, 1080};

    // Down in one frame, up in the next; true when the button read as pressed in the first.
    bool TapPresses(Vector2 at, std::string_view button, std::int64_t pointer) {
        // The press is read between the two frames, because GetButtonDown reports the frame in
        // which the button went down. Lifting and ticking again leaves nothing held for the next
        // tap.
        source.PointerDown(pointer, at);
        Tick();
        bool pressed = controls.GetButtonDown(button);
        source.PointerUp(pointer, at);
        Tick();
        return pressed;
    }

    engine::ScriptedInputSource source;
    engine::InputSystem input{*app, &source};
    engine::TouchControls controls{input};
};

TEST_F(BattleMenuTouchTest, ButtonsAndStickTakeTheirWidgetsScreenAreasOnEveryScreenSize) {
    Push();
    auto* rig = engine::FindObjectOfType<TouchControlRig>();
    ASSERT_NE(rig, nullptr);
    // Equal counts show that no named button is left without a widget, which the loop below would
    // otherwise pass over.
    ASSERT_EQ(rig->buttons_.size(), engine::TouchControls::ButtonNames().size());
    std::int64_t pointer = 1;
    // The loop variable hides the fixture's member of the same name, which puts the size back
    // afterwards.
    for (Vector2 screen : {Vector2{1280, 720}, Vector2{2400, 1080}}) {
        SCOPED_TRACE(screen.x);
        engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The layout takes the new size in this frame; rectangles read before it would still
        // belong to the old screen.
        Tick();
        for (const auto& widget : rig->buttons_) {
            SCOPED_TRACE(widget.button);
            Vector2 centre = widget.rect->WorldRect().center();
            if (widget.button == "SCREEN_TAB") {
                // This button is pressed at the middle of the screen, (640, 360) on the smaller
                // one, so the thumb limits below do not apply to it.
                EXPECT_TRUE(TapPresses(screen * 0.5f, widget.button, ++pointer)) << "a tap away from every widget";
                continue;
            }
            // On 1280 x 720 the centre must lie right of x 704 and below y 504, with y counted up
            // from the bottom.
            EXPECT_GT(centre.x, screen.x * 0.55f) << "bottom-right, under the right thumb";
            EXPECT_LT(centre.y, screen.y * 0.7f);
            EXPECT_TRUE(TapPresses(centre, widget.button, ++pointer));
        }
        engine::ui::Rect stick = rig->stick_->WorldRect();
        EXPECT_LT(stick.center().x, screen.x * 0.3f) << "left, under the left thumb";
        EXPECT_LT(stick.center().y, screen.y * 0.4f);
        source.PointerDown(++pointer, stick.center());
        Tick();
        // Half the stick's width to the right is full deflection, hence an axis value of 1.
        source.PointerMove(pointer, stick.center() + Vector2{stick.width * 0.5f, 0});
        Tick();
        EXPECT_NEAR(controls.GetAxis("Horizontal"), 1, 0.01f);
        source.PointerUp(pointer, stick.center());
        Tick();
    }
}

// The HUD over a battle map, written for people to look at.
class BattleMenuPictureTest : public hudtest::BattleMenuFixture {
protected:
    // The body runs before the members are destroyed, so the textures go while the harness that
    // drew with them still exists.
    ~BattleMenuPictureTest() override { engine::ui::UiTextures::Clear(); }
    testsupport::ScreenSize screen{1280, 720};  // put back after the picture's renderer resized it

    // The menus are laid out on 1920 x 1080; the screen is 1280 x 720.
    engine::Color32 AtCanvas(Vector2 canvas) const { return ui.At(canvas * (720.0f / 1080.0f)); }

    void ShowMapBehind() {
        auto* map = engine::Resources::Instantiate("Map/Map1")->GetComponent<MapInfo>();
        auto* camera = engine::Camera::main();
        camera->orthographicSize = 60;
        // The height works out to ground + 10, so with a half height of 60 the view spans ground -
        // 50 to ground + 70.
        camera->transform()->SetPosition({0, map->ground - 60 + 60 + 10, -30});
    }

    uitest::UiHarness ui{*app};
};

TEST_F(BattleMenuPictureTest, HudDuringAFight) {
    BattleMenu* hud = Push();
    ShowMapBehind();
    hud->SetPauseButtonVisible(true);
    hud->SetKIP1(125);
    hud->SetKIP2(60);
    for (int i = 0; i < 7; ++i) BattleMenu::OnHitCount(true);
    hud->Startx2DamageNotice();
    hud->NotifyAssistP1(2);
    Tick(Frames(0.9f));
    hud->SetHPP1(0.62f);
    hud->SetHPP2(0.35f);
    // Ten frames after the HP drop the red part still trails behind the green, which the pixel
    // checks depend on.
    Tick(10);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-hud.png"));

    // Along the P1 bar: green up to its HP, the delayed red after it.
    EXPECT_GT(AtCanvas({300, 970}).g, 120);
    // Canvas (800, 970) is screen pixel (533, 647), a point past the 62% that is left.
    EXPECT_GT(AtCanvas({800, 970}).r, 200);
    EXPECT_LT(AtCanvas({800, 970}).g, 120);

    hud->ExcuteReadyFX({});
    Tick(Frames(0.5f));
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-hud-fight.png"));
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
