#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Transform.h"

namespace engine {

// Never destroyed, so a collider that outlives static tear-down can still leave it.
PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld* world = new PhysicsWorld;
    return *world;
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.InWorld()) return;
    collider.shapeDirty_ = true;
    collider.RefreshShape();
    collider.proxyId_ = tree_.CreateProxy(collider.shape_.aabb(), &collider);
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (!collider.InWorld()) return;
    tree_.DestroyProxy(collider.proxyId_);
    collider.proxyId_ = -1;
    Collider2D* last = colliders_.back();
    colliders_[collider.worldIndex_] = last;
    last->worldIndex_ = collider.worldIndex_;
    colliders_.pop_back();
}

void PhysicsWorld::SyncTransforms() {
    if (!shapeChanged_ && syncedAt_ == Transform::ChangeStamp()) return;
    shapeChanged_ = false;
    syncedAt_ = Transform::ChangeStamp();
    for (Collider2D* c : colliders_) {
        b2AABB before = c->shape_.aabb();
        if (c->RefreshShape()) MoveInTree(*c, before);
    }
}

void PhysicsWorld::Refresh(const Collider2D& collider) {
    if (!collider.InWorld()) return;
    b2AABB before = collider.shape_.aabb();
    if (collider.RefreshShape()) MoveInTree(collider, before);
}

// The tree only re-inserts when the box leaves its enlarged entry; the displacement lets it lean the entry the way
// the collider moves.
void PhysicsWorld::MoveInTree(const Collider2D& collider, const b2AABB& before) {
    const b2AABB& now = collider.shape_.aabb();
    tree_.MoveProxy(collider.proxyId_, now, now.GetCenter() - before.GetCenter());
}

}  // namespace engine
