/*
 * Stands in for a device by queueing hand-made events and handing them over in push order. The
 * helpers wrap Push, and whatever is pushed between two polls arrives as one batch.
 */
#pragma once
// Input for tests: queued events are delivered at the next frame's input phase. No SDL involved.

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class ScriptedInputSource final : public InputSource {
public:
    void Push(InputEvent event) { queued_.push_back(event); }
    void KeyDown(KeyCode key) { Push(InputEvent::Key(InputEventType::KeyDown, key)); }
    void KeyUp(KeyCode key) { Push(InputEvent::Key(InputEventType::KeyUp, key)); }
    void PointerDown(std::int64_t id, Vector2 at) { Push(InputEvent::Pointer(InputEventType::PointerDown, id, at)); }
    void PointerMove(std::int64_t id, Vector2 at) { Push(InputEvent::Pointer(InputEventType::PointerMove, id, at)); }
    void PointerUp(std::int64_t id, Vector2 at) { Push(InputEvent::Pointer(InputEventType::PointerUp, id, at)); }
    void App(InputEventType type) { Push(InputEvent::App(type)); }

    void Poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queued_.begin(), queued_.end());
        // Makes each event arrive once. A key pushed down stays held over later frames until its
        // KeyUp or a FocusLost is pushed.
        queued_.clear();
    }

private:
    std::vector<InputEvent> queued_;
};

}  // namespace engine
