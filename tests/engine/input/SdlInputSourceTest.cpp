/*
 * Checks how single SDL events become the engine's own input events, without opening a window.
 * Small helpers fill in just the SDL fields each kind of event needs. A table pairs every such
 * event with the expected result, or with nothing when the translator should refuse it. One test
 * sets the screen size that the pointer positions depend on and then walks the table.
 */
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace engine;

// A nonzero repeat marks the key-downs that the system generates while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}
// SDL also reports touches as mouse events and marks them by setting which to SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards, not
// as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Window events share a single type; the kind is in this second field.
SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}
SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct Translation {
    const char* name;
    SDL_Event event;
    std::optional<InputEvent> expected;  // none: not read
};

// On a 1280 x 720 screen, mouse row 0 at the top becomes 720 - 1 - 0 = 719. A finger at (0.25,
// 0.25) becomes 0.25 * 1280 = 320 and (1 - 0.25) * 720 = 540, and a finger at y = 1 lands on 0.
const std::vector<Translation> kTranslations = {
    {"LetterKey", Key(SDL_KEYDOWN, SDLK_j), InputEvent::Key(InputEventType::KeyDown, KeyCode::J)},
    {"KeyRelease", Key(SDL_KEYUP, SDLK_SPACE), InputEvent::Key(InputEventType::KeyUp, KeyCode::Space)},
    {"AndroidBackIsEscape", Key(SDL_KEYDOWN, SDLK_AC_BACK), InputEvent::Key(InputEventType::KeyDown, KeyCode::Escape)},
    {"KeyRepeatIgnored", Key(SDL_KEYDOWN, SDLK_j, 1), std::nullopt},
    {"UnknownKeyIgnored", Key(SDL_KEYDOWN, SDLK_PRINTSCREEN), std::nullopt},
    {"MouseRowsCountFromTheBottom", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0),
     InputEvent::Pointer(InputEventType::PointerDown, kMousePointerId, {10, 719})},
    {"RightButtonIgnored", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, 0, SDL_BUTTON_RIGHT), std::nullopt},
    {"MouseMadeFromTouchIgnored", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_TOUCH_MOUSEID), std::nullopt},
    {"FingerInScreenPixels", Finger(SDL_FINGERMOTION, 3, 0.25f, 0.25f), InputEvent::Pointer(InputEventType::PointerMove, 3, {320, 540})},
    {"FingerLift", Finger(SDL_FINGERUP, 3, 0.5f, 1), InputEvent::Pointer(InputEventType::PointerUp, 3, {640, 0})},
    {"FocusLost", Window(SDL_WINDOWEVENT_FOCUS_LOST), InputEvent::App(InputEventType::FocusLost)},
    {"OtherWindowEventIgnored", Window(SDL_WINDOWEVENT_MOVED), std::nullopt},
    {"Background", Plain(SDL_APP_WILLENTERBACKGROUND), InputEvent::App(InputEventType::WillEnterBackground)},
    {"Foreground", Plain(SDL_APP_DIDENTERFOREGROUND), InputEvent::App(InputEventType::DidEnterForeground)},
    {"Quit", Plain(SDL_QUIT), InputEvent::App(InputEventType::Quit)},
};

TEST(SdlInputSourceTest, TranslatesWhatTheGameReads) {
    // Must come before the loop, as the expected positions hold for this size alone.
    Screen::SetSize(1280, 720);
    for (const Translation& t : kTranslations) {
        SCOPED_TRACE(t.name);
        InputEvent got;
        bool read = SdlInputSource::Translate(t.event, got);
        // An ASSERT, because going on after a mismatch could read through an empty optional below.
        ASSERT_EQ(read, t.expected.has_value());
        if (!read) continue;
        // All four fields are compared for every kind of event, so those a kind does not use must
        // match what the InputEvent factory leaves in them.
        EXPECT_EQ(got.type, t.expected->type);
        EXPECT_EQ(got.key, t.expected->key);
        EXPECT_EQ(got.pointerId, t.expected->pointerId);
        EXPECT_EQ(got.position, t.expected->position);
    }
}

}  // namespace
