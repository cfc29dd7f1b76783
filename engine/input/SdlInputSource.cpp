/*
 * Drains SDL's event queue once per Poll and turns what the engine reads into InputEvents.
 * Translate does the work one event at a time, with helpers that map key codes and flip positions
 * to a bottom-left origin. It keeps no state between events, so it can be called without a source
 * object.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/platform/Screen.h"

#include <SDL.h>

namespace engine {
namespace {

// The ranges rely on letters, digits and function keys being consecutive in KeyCode as they are in
// SDL: SDLK_c is SDLK_a + 2 and so becomes A + 2. Keys not listed become None, which Translate
// drops.
KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the Android back key
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

// Window pixels count rows from the top.
Vector2 FromWindow(int x, int y) { return {static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)}; }
// SDL gives finger positions as fractions of the window, from 0 to 1 with y down. On a screen 1000
// pixels high, y = 0.25 becomes 750.
Vector2 FromTouch(float x, float y) { return {x * Screen::width(), (1.0f - y) * Screen::height()}; }

InputEventType PointerType(Uint32 sdlType) {
    switch (sdlType) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN: return InputEventType::PointerDown;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP: return InputEventType::PointerUp;
        default: return InputEventType::PointerMove;
    }
}

}  // namespace

SdlInputSource::SdlInputSource() {
    // Mouse input is not turned into touches; touches into mouse input are skipped below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// When the result is false, out is left as it was, so callers must check before using it.
bool SdlInputSource::Translate(const SDL_Event& e, InputEvent& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = FromSdl(e.key.keysym.sym);
            // Auto-repeat is dropped so that only real key changes get through. Otherwise a repeat
            // arriving after a focus loss would press a key that had just been released.
            if (key == KeyCode::None || e.key.repeat) return false;
            out = InputEvent::Key(e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, key);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons would share the mouse's single pointer id, so letting go of the right
            // button would lift a left press.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // On a screen 720 pixels high, row 0 becomes y = 719 and row 719 becomes y = 0.
            out = InputEvent::Pointer(PointerType(e.type), kMousePointerId, FromWindow(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Sent with no button down too, which keeps InputSystem's mouse position current.
            out = InputEvent::Pointer(InputEventType::PointerMove, kMousePointerId, FromWindow(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out = InputEvent::Pointer(PointerType(e.type), static_cast<std::int64_t>(e.tfinger.fingerId), FromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out = InputEvent::App(InputEventType::FocusGained);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out = InputEvent::App(InputEventType::FocusLost);
            else return false;
            return true;
        case SDL_APP_WILLENTERBACKGROUND: out = InputEvent::App(InputEventType::WillEnterBackground); return true;
        case SDL_APP_DIDENTERFOREGROUND: out = InputEvent::App(InputEventType::DidEnterForeground); return true;
        case SDL_QUIT: out = InputEvent::App(InputEventType::Quit); return true;
        default: return false;
    }
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    InputEvent translated;
    // Events that Translate refuses are taken off the queue as well, so no later reader of the
    // queue will find them.
    while (SDL_PollEvent(&e))
        if (Translate(e, translated)) out.push_back(translated);
}

}  // namespace engine
