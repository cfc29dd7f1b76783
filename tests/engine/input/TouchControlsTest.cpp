/*
 * Checks the on-screen buttons and stick together with the keyboard map, by feeding scripted
 * events through the input system. Each test queues events in the source, runs a Tick that lets
 * the input system read them, and then asks the controls for buttons and axes. Tables list the
 * events per frame with the expected answers. After each table row a lost focus and two empty
 * frames let go of everything, so no row affects the next. The remaining tests cover application
 * notices, unknown names and raw pointers.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchControls.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr Vector2 kAtk{1000, 200};       // circle, radius 60
constexpr Vector2 kBlock{1150, 200};     // 100 x 100 square
constexpr Vector2 kStick{200, 200};      // radius 100
// Outside all three widgets, for presses that begin away from them.
constexpr Vector2 kNowhere{640, 600};

class TouchControlsTest : public testsupport::EngineFixture {
protected:
    TouchControlsTest() {
        controls.SetStickArea(kStick, 100);
        controls.SetButtonArea("ATK", ScreenArea::Circle(kAtk, 60));
        controls.SetButtonArea("BLOCK", ScreenArea::Rectangle(kBlock, {100, 100}));
    }

    // The order of these three matters: the input system takes the source's address and the
    // controls take the input system, and members are built in the order they are declared.
    ScriptedInputSource source;
    InputSystem input{*app, &source};
    TouchControls controls{input};
};

using Events = std::vector<InputEvent>;
InputEvent Down(std::int64_t id, Vector2 at) { return InputEvent::Pointer(InputEventType::PointerDown, id, at); }
InputEvent Move(std::int64_t id, Vector2 at) { return InputEvent::Pointer(InputEventType::PointerMove, id, at); }
InputEvent Up(std::int64_t id, Vector2 at) { return InputEvent::Pointer(InputEventType::PointerUp, id, at); }
InputEvent KeyDown(KeyCode k) { return InputEvent::Key(InputEventType::KeyDown, k); }
InputEvent KeyUp(KeyCode k) { return InputEvent::Key(InputEventType::KeyUp, k); }

// The events go in before one Tick, and the three flags are what the button must report after it.
struct Frame {
    Events events;
    bool down, held, up;
};
struct ButtonCase {
    const char* name;
    const char* button;
    std::vector<Frame> frames;
};

// A press and release within one frame still reads as down and held, and the up follows a frame
// later. The offset (45, -45) lies inside the square's half size of 50 but would miss a circle of
// that radius, while 61 is one pixel beyond the ATK radius of 60. A button held by two fingers, or
// by a key and a finger, gives one down at the first press and one up at the last release.
const std::vector<ButtonCase> kButtonCases = {
    {"TouchPressHoldRelease", "ATK",
     {{{Down(1, kAtk)}, true, true, false}, {{}, false, true, false}, {{Up(1, kAtk)}, false, false, true}, {{}, false, false, false}}},
    {"MouseWorksLikeAFinger", "BLOCK",
     {{{Down(kMousePointerId, kBlock + Vector2{45, -45})}, true, true, false}, {{Up(kMousePointerId, kBlock)}, false, false, true}}},
    {"TapInsideOneFrameIsNotLost", "ATK",
     {{{Down(1, kAtk), Up(1, kAtk)}, true, true, false}, {{}, false, false, true}, {{}, false, false, false}}},
    {"PressOutsideTheWidgetDoesNothing", "ATK", {{{Down(1, kAtk + Vector2{61, 0})}, false, false, false}, {{Up(1, kAtk)}, false, false, false}}},
    {"SlidingOffKeepsItHeld", "ATK",
     {{{Down(1, kAtk)}, true, true, false}, {{Move(1, kNowhere)}, false, true, false}, {{Up(1, kNowhere)}, false, false, true}}},
    {"SlidingOntoItDoesNotPress", "ATK", {{{Down(1, kNowhere)}, false, false, false}, {{Move(1, kAtk)}, false, false, false}}},
    {"TwoFingersHoldUntilBothLift", "ATK",
     {{{Down(1, kAtk)}, true, true, false},
      {{Down(2, kAtk)}, false, true, false},
      {{Up(1, kAtk)}, false, true, false},
      {{Up(2, kAtk)}, false, false, true}}},
    {"KeyboardMapPresses", "ATK",
     {{{KeyDown(KeyCode::J)}, true, true, false}, {{}, false, true, false}, {{KeyUp(KeyCode::J)}, false, false, true}}},
    {"KeyTapInsideOneFrame", "BLOCK", {{{KeyDown(KeyCode::L), KeyUp(KeyCode::L)}, true, true, false}, {{}, false, false, true}}},
    {"KeyAndTouchTogether", "ATK",
     {{{KeyDown(KeyCode::J)}, true, true, false},
      {{Down(1, kAtk)}, false, true, false},
      {{KeyUp(KeyCode::J)}, false, true, false},
      {{Up(1, kAtk)}, false, false, true}}},
    {"LosingFocusLetsGo", "ATK",
     {{{KeyDown(KeyCode::J), Down(1, kAtk)}, true, true, false},
      {{InputEvent::App(InputEventType::FocusLost)}, false, false, true}}},
};

TEST_F(TouchControlsTest, ButtonDownHeldUpPerFrame) {
    for (const ButtonCase& c : kButtonCases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            for (const InputEvent& e : c.frames[i].events) source.Push(e);
            Tick();
            EXPECT_EQ(controls.GetButtonDown(c.button), c.frames[i].down);
            EXPECT_EQ(controls.GetButton(c.button), c.frames[i].held);
            EXPECT_EQ(controls.GetButtonUp(c.button), c.frames[i].up);
        }
        source.App(InputEventType::FocusLost);  // lets go of whatever the case still holds
        // The first frame reports the releases as up, and the second clears those flags before the
        // next case.
        Tick(2);
    }
}

struct AxisCase {
    const char* name;
    Events events;
    float horizontal, vertical;
};

// Axes are the offset from the centre divided by the radius of 100, so 50 gives 0.5. An offset of
// (-300, -300) is scaled back to length 1, or -0.7071 on each axis, rather than cut to -1 on both.
// Keys are not scaled this way: left and up give a full -1 and 1. In the last row the A key would
// give -1, but the stick's 0 replaces it.
const std::vector<AxisCase> kAxisCases = {
    {"RestingStick", {}, 0, 0},
    {"FullRight", {Down(1, kStick), Move(1, kStick + Vector2{100, 0})}, 1, 0},
    {"HalfUpIsPositive", {Down(1, kStick), Move(1, kStick + Vector2{0, 50})}, 0, 0.5f},
    {"BeyondTheRimClampsToTheCircle", {Down(1, kStick), Move(1, kStick + Vector2{-300, -300})}, -0.70710677f, -0.70710677f},
    {"DragStartedElsewhereDoesNotSteer", {Down(1, kNowhere), Move(1, kStick + Vector2{100, 0})}, 0, 0},
    {"ArrowKeys", {KeyDown(KeyCode::LeftArrow), KeyDown(KeyCode::UpArrow)}, -1, 1},
    {"Wasd", {KeyDown(KeyCode::D), KeyDown(KeyCode::S)}, 1, -1},
    {"OppositeKeysCancel", {KeyDown(KeyCode::A), KeyDown(KeyCode::RightArrow)}, 0, 0},
    {"TouchWinsOverKeys", {KeyDown(KeyCode::A), Down(1, kStick), Move(1, kStick + Vector2{0, 100})}, 0, 1},
};

TEST_F(TouchControlsTest, StickAxes) {
    for (const AxisCase& c : kAxisCases) {
        SCOPED_TRACE(c.name);
        for (const InputEvent& e : c.events) source.Push(e);
        Tick();
        EXPECT_NEAR(controls.GetAxis("Horizontal"), c.horizontal, 1e-5f);
        EXPECT_NEAR(controls.GetAxis("Vertical"), c.vertical, 1e-5f);
        source.App(InputEventType::FocusLost);  // lets everything go
        Tick(2);
        // The comparison is exact here: once released, the stick has to rest at zero, not merely
        // near it.
        EXPECT_EQ(controls.GetAxis("Horizontal"), 0);
        EXPECT_EQ(controls.GetAxis("Vertical"), 0);
    }
}

TEST_F(TouchControlsTest, KeyboardMapOfEveryButton) {
    const std::vector<std::pair<KeyCode, std::string>> expected = {
        {KeyCode::J, "ATK"},           {KeyCode::K, "KI"},       {KeyCode::L, "BLOCK"},
        {KeyCode::I, "CHARGE"},        {KeyCode::U, "ULTIMATE"}, {KeyCode::O, "ASSIST-ULTIMATE"},
        {KeyCode::Space, "TELEPORT"},  {KeyCode::Tab, "SCREEN_TAB"},
    };
    for (const auto& [key, button] : expected) {
        SCOPED_TRACE(button);
        source.KeyDown(key);
        Tick();
        // Every button is asked, not just the mapped one, so a key that also pressed another
        // button would fail here.
        for (std::string_view name : TouchControls::ButtonNames()) EXPECT_EQ(controls.GetButtonDown(name), name == button) << name;
        source.KeyUp(key);
        // Two frames, so that neither the release nor its up flag is left when the next key goes
        // down.
        Tick(2);
    }
}

TEST_F(TouchControlsTest, UnknownNamesAreLoggedOnceAndReadAsNothing) {
    Log::SetConsoleEnabled(false);
    EXPECT_FALSE(controls.GetButton("JUMP"));
    EXPECT_FALSE(controls.GetButtonDown("JUMP"));
    EXPECT_EQ(controls.GetAxis("Sideways"), 0);
    Log::SetConsoleEnabled(true);
    // JUMP is asked for in two ways but warned about once; the unknown axis adds the second
    // warning.
    EXPECT_EQ(warnings.size(), 2u);
}

struct LifecycleProbe : Behaviour {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

TEST_F(TouchControlsTest, AppLifecycleReachesTheApplication) {
    auto* probe = app->CreateGameObject("Probe")->AddComponent<LifecycleProbe>();
    // All four notices are queued for a single Tick, so this also checks that none is merged away
    // and that they arrive in order.
    for (auto type : {InputEventType::FocusLost, InputEventType::WillEnterBackground, InputEventType::DidEnterForeground,
                      InputEventType::FocusGained})
        source.App(type);
    Tick();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // None of the notices so far may ask the application to quit; only the Quit event below does,
    // once a Tick has read it.
    EXPECT_FALSE(app->QuitRequested());
    source.App(InputEventType::Quit);
    Tick();
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(TouchControlsTest, PointersCarryScreenPositions) {
    source.PointerMove(kMousePointerId, {10, 20});
    Tick();
    EXPECT_TRUE(input.pointers().empty());  // a mouse that is not pressed is no pointer
    EXPECT_EQ(input.mousePosition(), (Vector2{10, 20}));
    source.PointerDown(7, {100, 50});
    // The press and the move fall in the same frame: the position follows the move, while the
    // press position keeps the place where the finger came down.
    source.PointerMove(7, {120, 60});
    Tick();
    const Pointer* p = input.FindPointer(7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, (Vector2{120, 60}));
    EXPECT_EQ(p->pressPosition, (Vector2{100, 50}));
    source.PointerUp(7, {130, 60});
    // After the release and one further frame the pointer must no longer be listed.
    Tick(2);
    EXPECT_EQ(input.FindPointer(7), nullptr);
}

}  // namespace
