/*
 * Computes rectangles from anchors and keeps transform positions in step with them. LayoutIn
 * caches the rectangle and the anchor reference point; the local position is that reference plus
 * the anchored position. lastWritten_ holds the position last set here, which is how a direct move
 * of the transform is noticed. Positions are synced from the root down, and the AsSynced methods
 * rely on that having been done. A root canvas drives its own rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"


namespace engine::ui {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

void RectTransform::RefreshLinks() const {
    // The parent and canvas lookups are repeated only when the structure stamp has changed.
    if (linksStamp_ == GameObject::StructureStamp()) return;
    Transform* p = transform()->parent();
    parentRect_ = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
    Canvas* c = gameObject()->GetComponent<Canvas>();
    drivingCanvas_ = c && c->isRootCanvas() ? c : nullptr;
    linksStamp_ = GameObject::StructureStamp();
}

RectTransform* RectTransform::parentRect() const {
    RefreshLinks();
    return parentRect_;
}

Canvas* RectTransform::DrivingCanvas() const {
    RefreshLinks();
    return drivingCanvas_;
}

const Rect& RectTransform::LayoutIn(const Rect& parent) const {
    Canvas* c = DrivingCanvas();
    LayoutInputs in{anchorMin_, anchorMax_, pivot_, sizeDelta_, parent, c != nullptr};
    if (c) in.parent = {0, 0, c->size().x, c->size().y};
    // Reuse depends on LayoutInputs holding what the layout reads; a new input missing from it
    // would leave a stale rectangle.
    if (laidOut_ && in == inputs_) return rect_;
    inputs_ = in;
    laidOut_ = true;
    ++relayouts_;
    // A parent 400 wide, anchors 0.25 to 0.75 and sizeDelta_ -20 give 400 * 0.5 - 20 = 180.
    Vector2 size = c ? in.parent.size() : Mul(in.parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 pivotAt = c ? Vector2{0.5f, 0.5f} : pivot_;
    // The pivot is the local origin, so a width of 180 with pivot 0.5 starts at -90.
    rect_ = {-pivotAt.x * size.x, -pivotAt.y * size.y, size.x, size.y};
    reference_ = parent.min() + Mul(parent.size(), Lerp(anchorMin_, anchorMax_, pivot_));
    return rect_;
}

Rect RectTransform::ParentLayoutRect() const {
    RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const { return LayoutIn(ParentLayoutRect()); }

Vector2 RectTransform::AnchorReference() const {
    // Called for its effect: it brings reference_ up to date.
    LayoutIn(ParentLayoutRect());
    return reference_;
}

Vector2 RectTransform::anchoredPosition() const {
    Vector2 current = transform()->localPosition().xy();
    // If the transform was moved directly, the stored offset is out of date and is derived from
    // the live position instead.
    return current == lastWritten_ ? anchoredPosition_ : current - lastReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // A root canvas places itself, so the request is ignored.
    if (DrivingCanvas()) return;
    anchoredPosition_ = position;
    lastReference_ = AnchorReference();
    lastWritten_ = lastReference_ + position;
    Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({lastWritten_.x, lastWritten_.y, local.z});
}

void RectTransform::Sync() const { SyncWithin(ParentLayoutRect()); }

void RectTransform::SyncUnder(const RectTransform* syncedParent) const {
    // Reading rect_ directly skips the climb to the root, but holds only for the actual parent,
    // already synced.
    SyncWithin(syncedParent && syncedParent == parentRect() ? syncedParent->rect_ : ParentLayoutRect());
}

void RectTransform::SyncWithin(const Rect& parent) const {
    LayoutIn(parent);
    if (Canvas* c = DrivingCanvas()) {
        c->PlaceOnScreen();
        return;
    }
    Vector3 local = transform()->localPosition();
    Vector2 current = local.xy();
    // Must run before lastReference_ changes, since the move was made against the old reference.
    // If the reference was 0 and x was set to 25, the offset becomes 25; a new reference of 50
    // then puts the element at 75.
    if (!(current == lastWritten_)) anchoredPosition_ = current - lastReference_;
    lastReference_ = reference_;
    lastWritten_ = lastReference_ + anchoredPosition_;
    if (!(lastWritten_ == current)) transform()->SetLocalPosition({lastWritten_.x, lastWritten_.y, local.z});
}

// Root first, so each level syncs inside an already synced parent.
void RectTransform::SyncChain() const {
    RectTransform* parent = parentRect();
    if (parent) parent->SyncChain();
    SyncUnder(parent);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Read before sizeDelta_ changes, because the current offset depends on it.
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    // Moves the pivot just enough to hold the opposite corner: with pivot 0.5 and an offset of 10,
    // the width drops by 10 and the position rises by 5.
    SetAnchoredPosition(anchoredPosition() + Mul(offset, Vector2{1 - pivot_.x, 1 - pivot_.y}));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchoredPosition() + Mul(offset, pivot_));
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
}

// Solves the size formula in LayoutIn for sizeDelta_: 180 wanted across an anchor span of 200
// gives -20. Anchors and anchored position stay as they are.
void RectTransform::SetSize(Vector2 size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    sizeDelta_ = size - Mul(parentSize, anchorMax_ - anchorMin_);
}

std::array<Vector3, 4> RectTransform::WorldCornersAsSynced() const {
    // Corners run bottom-left, top-left, top-right, bottom-right.
    Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin(), r.yMin()}), t->TransformPoint({r.xMin(), r.yMax()}),
            t->TransformPoint({r.xMax(), r.yMax()}), t->TransformPoint({r.xMax(), r.yMin()})};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    return WorldCornersAsSynced();
}

Rect RectTransform::WorldRect() const {
    SyncChain();
    return WorldRectAsSynced();
}

// The result is an axis-aligned box, so for a rotated element it is larger than the element.
Rect RectTransform::WorldRectAsSynced() const {
    auto corners = WorldCornersAsSynced();
    std::array<Vector2, 4> flat{corners[0].xy(), corners[1].xy(), corners[2].xy(), corners[3].xy()};
    return Rect::Bounds(flat);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    SyncChain();
    // Testing in local space keeps the answer exact under rotation, unlike a test against
    // WorldRect.
    return rect().Contains(transform()->InverseTransformPoint(world).xy());
}

}  // namespace engine::ui
