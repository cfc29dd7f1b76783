#pragma once
// One thing that happened to the app since the last frame: a key, a pointer (mouse or finger) or an app
// lifecycle change. Pointer positions are screen pixels with the origin at the bottom-left.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class InputEventType {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerMove,
    PointerUp,
    FocusGained,
    FocusLost,
    WillEnterBackground,
    DidEnterForeground,
    Quit,
};

// The mouse is one pointer with this id; fingers have their own ids.
inline constexpr std::int64_t kMousePointerId = -1;

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    KeyCode key = KeyCode::None;
    std::int64_t pointerId = kMousePointerId;
    Vector2 position;

    static InputEvent Key(InputEventType type, KeyCode key) { return {type, key, kMousePointerId, {}}; }
    static InputEvent Pointer(InputEventType type, std::int64_t id, Vector2 position) { return {type, KeyCode::None, id, position}; }
    static InputEvent App(InputEventType type) { return {type, KeyCode::None, kMousePointerId, {}}; }
};

// Where events come from: SDL in the game, a script in tests.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
