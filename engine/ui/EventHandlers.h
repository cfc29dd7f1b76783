#pragma once
// The pointer notifications a UI component can take, one small interface each. The event system sends
// each to the first object, from the hit element up through its parents, that has a handler for it.

#include "engine/core/Math.h"

#include <cstdint>

namespace engine::ui {

struct PointerEventData {
    std::int64_t pointerId = -1;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 delta;          // since the pointer's previous event
    Vector2 pressPosition;  // where it went down
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Down and up on the same handler without a drag taking the press away.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// Sent to the element and each parent the pointer comes onto, and leaves.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
// Sent to the drag handler when a pointer goes down over it, before any drag (lists stop scrolling).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
