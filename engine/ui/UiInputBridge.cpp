/*
 * Translates the pointer state of the input system into pointer events, with sent_ holding the
 * last position reported for each pressed pointer. Down, Move and Up go out in that order, so a
 * press and release within one frame still arrives complete.
 */
#include "engine/ui/UiInputBridge.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine::ui {

void UiInputBridge::Forward(const InputSystem& input, EventSystem* events) {
    Vector2 mouse = input.mousePosition();
    bool mouseMoved = mouse_ && *mouse_ != mouse;
    mouse_ = mouse;
    if (!events) {
        sent_.clear();
        return;
    }
    for (const Pointer& p : input.pointers()) {
        auto send = [&](PointerAction action, Vector2 at) { events->PushPointerEvent({p.id, at, action}); };
        if (p.state.down()) {
            send(PointerAction::Down, p.pressPosition);
            sent_[p.id] = p.pressPosition;
        }
        auto it = sent_.find(p.id);
        if (it == sent_.end()) continue;  // pressed before there was an event system
        if (p.position != it->second) {
            send(PointerAction::Move, p.position);
            it->second = p.position;
        }
        if (p.state.up()) {
            send(PointerAction::Up, p.position);
            sent_.erase(it);
        }
    }
    // Forgets pointers that vanished without a release, so no old position remains under their id.
    std::erase_if(sent_, [&](const auto& entry) { return !input.FindPointer(entry.first); });
    // A mouse among the pointers was handled in the loop; this reports movement while it is not.
    if (mouseMoved && !input.FindPointer(PointerEvent::kMouseId)) events->PushPointerEvent({PointerEvent::kMouseId, mouse, PointerAction::Move});
}

}  // namespace engine::ui
