#pragma once
// Routes pointer input to the UI and holds the back key's state; the current one is the last enabled.
//
// The input layer pushes pointer events and the back key's held state each frame; the event system's
// Update sends them on. A pointer goes to the topmost raycast target under it (root canvases by sorting
// order, then depth-first sibling order: the last drawn), skipping inactive elements, graphics that are
// not raycast targets, points outside a mask above, and branches whose canvas group does not block
// raycasts. Down, up and click go to the first handler from the hit element upwards; a pointer that moves
// pixelDragThreshold_ pixels from its press starts a drag on the drag handler above the pressed element,
// which takes the press (and its click) from another handler. Enter and exit go to every element the
// pointer comes onto or leaves, up to the parent the old and new elements share.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEvent.h"

#include <map>
#include <vector>

namespace engine::ui {

class Graphic;

struct RaycastResult {
    GameObject* object = nullptr;  // valid within the frame
    const Graphic* graphic = nullptr;
    int canvas = 0;  // index in draw order
    int order = 0;   // depth-first index in its canvas
};

class EventSystem : public Behaviour {
public:
    static EventSystem* current() { return current_.get(); }
    // Pixels a pointer must travel before a press becomes a drag.
    int pixelDragThreshold_ = 10;

    void PushPointerEvent(const PointerEvent& event) { queue_.push_back(event); }
    // Escape on desktop, the back key on Android; fed every frame.
    void SetBackKeyHeld(bool held) { backKeyHeld_ = held; }
    bool IsBackKeyHeld() const { return backKeyHeld_; }

    // The raycast targets under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    bool IsPointerOverGameObject(std::int64_t pointerId = PointerEvent::kMouseId) const;

    // Sends the pushed events on, in order.
    void ProcessEvents();

    void Update() override { ProcessEvents(); }
    void OnEnable() override { current_ = this; }
    void OnDisable() override;

private:
    struct PointerState {
        Vector2 position, pressPosition;
        bool pressed = false, dragging = false, eligibleForClick = false;
        Ref<GameObject> press, drag;
        std::vector<Ref<GameObject>> hovered;  // the element under the pointer, then its parents
    };

    void Down(PointerState& s, PointerEventData& data);
    void Move(PointerState& s, PointerEventData& data);
    void Up(PointerState& s, PointerEventData& data, bool touch);
    void UpdateHover(PointerState& s, GameObject* hit, const PointerEventData& data);
    void UpdateDrag(PointerState& s, PointerEventData& data);

    static inline Ref<EventSystem> current_;
    std::map<std::int64_t, PointerState> pointers_;
    std::vector<PointerEvent> queue_;
    bool backKeyHeld_ = false;
};

}  // namespace engine::ui
