#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle by anchors, pivot, size and position.
// It drives the object's Transform: the local position is written from the anchored position whenever the
// layout is synced, and a position set on the Transform by other code (tweens) is read back as the new
// anchored position. Before the first sync a local position counts as the anchored position.
// The rectangle is recomputed only when its own fields or its parent's rectangle changed since the last time.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle; min == max pins the element to one point of it.
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    // The point of the element, as a fraction of its own rectangle, that the anchored position places.
    Vector2 pivot_{0.5f, 0.5f};
    // The size beyond the distance between the anchors.
    Vector2 sizeDelta_{100, 100};

    // The object's RectTransform, added when it has none.
    static RectTransform* Ensure(GameObject* object);

    // The pivot's offset from the anchor reference point (the anchors' point at the pivot's fractions).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const { return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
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
    // Sync for a top-down pass that synced the parent's rectangle (this object's parentRect(), or null) just before.
    void SyncUnder(const RectTransform* syncedParent) const;
    // The corners and their bounds without syncing, for passes that run after the layout pass.
    std::array<Vector3, 4> WorldCornersAsSynced() const;
    Rect WorldRectAsSynced() const;

    // How many times the rectangle was recomputed: what shows that layout skips what did not change.
    int relayoutCount() const { return relayouts_; }

private:
    // What the rectangle is computed from.
    struct LayoutInputs {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        Rect parent;
        bool canvas = false;
        bool operator==(const LayoutInputs&) const = default;
    };
    // The rectangle inside the parent's one, recomputed when an input changed.
    const Rect& LayoutIn(const Rect& parent) const;
    Rect ParentLayoutRect() const;
    void SyncWithin(const Rect& parent) const;
    Canvas* DrivingCanvas() const;
    Vector2 AnchorReference() const;
    void SyncChain() const;
    void RefreshLinks() const;

    mutable Vector2 anchoredPosition_{};
    mutable Vector2 lastReference_{};
    mutable Vector2 lastWritten_{};
    mutable LayoutInputs inputs_{};
    mutable Rect rect_{};
    mutable Vector2 reference_{};  // the anchor reference point in the parent's rectangle
    mutable bool laidOut_ = false;
    mutable int relayouts_ = 0;
    // The parent's rectangle and the canvas this element drives, as of a structure stamp.
    mutable std::uint64_t linksStamp_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    mutable Canvas* drivingCanvas_ = nullptr;
};

}  // namespace engine::ui
