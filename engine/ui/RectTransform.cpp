#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace engine::ui {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::DrivingCanvas() const {
    Canvas* c = gameObject()->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (Canvas* c = DrivingCanvas()) {
        size = c->size();
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    size = Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    return pr.min() + Mul(pr.size(), Lerp(anchorMin, anchorMax, pivot));
}

Vector2 RectTransform::anchoredPosition() const {
    Vector2 current = transform()->localPosition().xy();
    return current == lastWritten_ ? anchoredPosition_ : current - lastReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (DrivingCanvas()) return;
    anchoredPosition_ = position;
    lastReference_ = AnchorReference();
    lastWritten_ = lastReference_ + position;
    Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({lastWritten_.x, lastWritten_.y, local.z});
}

void RectTransform::Sync() const {
    if (Canvas* c = DrivingCanvas()) {
        c->PlaceOnScreen();
        return;
    }
    Vector3 local = transform()->localPosition();
    Vector2 current = local.xy();
    if (!(current == lastWritten_)) anchoredPosition_ = current - lastReference_;
    lastReference_ = AnchorReference();
    lastWritten_ = lastReference_ + anchoredPosition_;
    if (!(lastWritten_ == current)) transform()->SetLocalPosition({lastWritten_.x, lastWritten_.y, local.z});
}

void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    SetAnchoredPosition(anchoredPosition() + Mul(offset, Vector2{1 - pivot.x, 1 - pivot.y}));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    SetAnchoredPosition(anchoredPosition() + Mul(offset, pivot));
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSize(Vector2 size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    sizeDelta = size - Mul(parentSize, anchorMax - anchorMin);
}

std::array<Vector3, 4> RectTransform::WorldCornersAsSynced() const {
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
    auto corners = GetWorldCorners();
    std::array<Vector2, 4> flat{corners[0].xy(), corners[1].xy(), corners[2].xy(), corners[3].xy()};
    return Rect::Bounds(flat);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    SyncChain();
    return rect().Contains(transform()->InverseTransformPoint(world).xy());
}

}  // namespace engine::ui
