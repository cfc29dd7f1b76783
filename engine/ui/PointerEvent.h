#pragma once
// One pointer change as the input layer hands it to the event system: a finger or the mouse going down,
// moving or going up, in screen pixels with the origin at the bottom-left.

#include "engine/core/Math.h"

#include <cstdint>

namespace engine::ui {

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
    // The mouse is one pointer with this id; fingers have their own ids.
    static constexpr std::int64_t kMouseId = -1;

    std::int64_t id = kMouseId;
    Vector2 position;
    PointerAction action = PointerAction::Move;
};

}  // namespace engine::ui
