#pragma once
// Hands the input system's pointers to the event system once a frame: every press, move and release of the
// mouse and the fingers, and mouse moves with no button down (so hover works). Same pixels, same ids.

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <optional>

namespace engine {
class InputSystem;
}

namespace engine::ui {

class EventSystem;

class UiInputBridge {
public:
    // Null events: nothing is sent and presses in progress are forgotten.
    void Forward(const InputSystem& input, EventSystem* events);

private:
    std::map<std::int64_t, Vector2> sent_;  // pressed pointers, at the position last sent
    std::optional<Vector2> mouse_;
};

}  // namespace engine::ui
