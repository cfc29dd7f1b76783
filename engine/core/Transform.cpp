/*
 * Converts points, rotations and scales between local and world space by walking the parent chain,
 * and edits that hierarchy. No world value is stored; each query is worked out from local values,
 * so its cost grows with depth. A child's parent pointer and the parent's child list must change
 * together, and the list order is the sibling order. Reparenting detaches first, then links,
 * restores the world placement and finally tells the application.
 */
#include "engine/core/Transform.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    // Most of the tree (the whole interface) has no rotation: no sine and cosine per level, with the very
    // values the general form gives (cos 0 = 1, sin 0 = 0 with the sign of the angle, so signed zeros match too).
    if (degrees == 0) {
        float sine = std::signbit(degrees) ? -0.0f : 0.0f;
        return {v.x - v.y * sine, v.x * sine + v.y};
    }
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// One level: from this transform's local space into its parent's space.
Vector3 ToParent(const Transform& t, Vector3 p) {
    // Scale, then rotate, then move: with scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), (0, 2) and then (5, 2).
    Vector3 s = t.localScale();
    Vector2 xy = Rotate({p.x * s.x, p.y * s.y}, t.localRotation());
    Vector3 o = t.localPosition();
    return {o.x + xy.x, o.y + xy.y, o.z + p.z * s.z};
}

// Undoes ToParent in reverse order: (5, 2) from that example goes to (0, 2), (2, 0) and back to
// (1, 0).
Vector3 FromParent(const Transform& t, Vector3 p) {
    Vector3 o = t.localPosition();
    Vector3 s = t.localScale();
    Vector2 xy = Rotate({p.x - o.x, p.y - o.y}, -t.localRotation());
    // An axis scaled to nearly zero can't be inverted, so it yields 0 rather than infinity.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    return {div(xy.x, s.x), div(xy.y, s.y), div(p.z - o.z, s.z)};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_) p = ToParent(*t, p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Ancestors are undone first, from the root down, the opposite order to TransformPoint.
    if (parent_) world = parent_->InverseTransformPoint(world);
    return FromParent(*this, world);
}

// The local position is already in the parent's space, so the walk starts at the parent and skips
// this transform's own scale and rotation.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

// Angles are summed without wrapping: 270 under 180 reads 450.
float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) { SetLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.0f)); }

// A product per axis that ignores rotation, so it is inexact when a rotated child sits under an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = Vector3::one();
    for (const Transform* t = this; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

// Directions take rotation only, so their length is kept whatever the scale.
Vector2 Transform::TransformDirection(Vector2 localDir) const { return Rotate(localDir, rotation()); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Each pass consumes one name: "a/b" picks the first child named a in sibling order, then its
// child b. A missing name ends the walk with null, and an empty path also gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as its own child here, which SetParent relies on.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject()->RootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so with three children an index of 3 becomes 2, the last place;
    // SetAsLastSibling depends on this.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::Detach() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
    // Two stamps, because both world placements and cached active states depend on the parent.
    ++changeStamp_;
    GameObject::StructureChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent that is this transform or lies below it; a cycle would make the parent
    // walks endless.
    if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
    // All four are read while the old parent is still linked. A child has no scene of its own, so
    // after Detach its scene would be lost.
    Vector3 world = position();
    float worldRot = rotation();
    bool wasActive = gameObject()->activeInHierarchy();
    Scene* oldScene = gameObject()->scene();
    Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        ++changeStamp_;
        GameObject::StructureChanged();
        gameObject()->scene_ = nullptr;  // a child belongs to its root's scene
    } else {
        gameObject()->scene_ = oldScene;
    }
    // Only position and rotation are preserved; local scale stays as it was, so the world scale
    // can change.
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRot);
    }
    Application::Current().OnHierarchyActiveMaybeChanged(gameObject(), wasActive);
}

}  // namespace engine
