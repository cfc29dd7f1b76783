/*
 * Ties a collider's presence in the physics world to being enabled, and rebuilds its cached world
 * shape only when needed.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    if (InWorld()) PhysicsWorld::Instance().Remove(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

Bounds Collider2D::bounds() const {
    if (!InWorld()) return {};
    // The cached shape may be older than the transform, so it is brought up to date before its box
    // is read.
    PhysicsWorld::Instance().Refresh(*this);
    b2Vec2 c = shape_.aabb().GetCenter();
    b2Vec2 e = shape_.aabb().GetExtents();
    // Box2D's extents are half sizes, hence the doubling.
    return {{c.x, c.y, worldZ_}, {2 * e.x, 2 * e.y, 0}};
}

void Collider2D::MarkShapeDirty() {
    shapeDirty_ = true;
    PhysicsWorld::Instance().NoteShapeChanged();
}

void Collider2D::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider2D::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

bool Collider2D::RefreshShape() const {
    const Transform& t = *transform();
    // Rebuilds after a change to the shape's own settings or to the transforms the key covers.
    if (!shapeDirty_ && chainKey_.Matches(t)) return false;
    chainKey_.Capture(t);
    TransformPose pose = TransformPose::Of(t);
    shape_ = BuildShape(pose);
    worldZ_ = pose.z;
    shapeDirty_ = false;
    return true;
}

}  // namespace engine
