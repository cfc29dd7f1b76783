#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle by anchors, pivot, size and position.
// It drives the object's Transform: the local position is written from the anchored position whenever the
// layout is synced, and a position set on the Transform by other code (tweens) is read back as the new
// anchored position. Before the first sync a local position counts as the anchored position.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

#include <array>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle; min == max pins the element to one point of it.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The point of the element, as a fraction of its own rectangle, that the anchored position places.
    Vector2 pivot{0.5f, 0.5f};
    // The size beyond the distance between the anchors.
    Vector2 sizeDelta{100, 100};

    // The object's RectTransform, added when it has none.
    static RectTransform* Ensure(GameObject* object);

    // The pivot's offset from the anchor reference point (the anchors' point at the pivot's fractions).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const { return anchoredPosition() - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Anchors (0,0)-(1,1) with both offsets zero: the parent's whole rectangle.
    void StretchToParent();
    // Keeps the anchors: changes sizeDelta so the rectangle gets this size.
    void SetSize(Vector2 size);

    // In local units, relative to the pivot.
    Rect rect() const;
    // bottom-left, top-left, top-right, bottom-right in world units (screen pixels on an overlay canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    RectTransform* parentRect() const;
    // Writes the local position from the anchored position, after reading back an outside move.
    // Layout passes call it top-down; the queries above sync the chain themselves.
    void Sync() const;
    // The corners without syncing, for passes that already synced top-down.
    std::array<Vector3, 4> WorldCornersAsSynced() const;

private:
    Canvas* DrivingCanvas() const;
    Vector2 AnchorReference() const;
    void SyncChain() const;

    mutable Vector2 anchoredPosition_{};
    mutable Vector2 lastReference_{};
    mutable Vector2 lastWritten_{};
};

}  // namespace engine::ui
