#pragma once
// The colliders that queries can find, kept in a Box2D dynamic tree of their bounds.
// Colliders join when enabled on an active object and leave when disabled, deactivated or destroyed, so the
// world is empty once an application has torn its objects down.

#include "engine/physics/Collider2D.h"

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // Brings every collider's tree entry to its transform's current place; queries call it first. Nothing is
    // checked while no transform and no collider changed since the last sync.
    void SyncTransforms();
    // A collider's size, offset or shape changed.
    void NoteShapeChanged() { shapeChanged_ = true; }
    void Refresh(const Collider2D& collider);
    std::size_t ColliderCount() const { return colliders_.size(); }

    // Calls visit(Collider2D&) for each collider whose tree box overlaps the given box.
    template <typename F>
    void Query(const b2AABB& box, F&& visit) const {
        QueryAdapter<F> adapter{tree_, visit};
        tree_.Query(&adapter, box);
    }
    // Calls visit(Collider2D&) for each collider whose tree box the segment from-to crosses.
    template <typename F>
    void RayCast(b2Vec2 from, b2Vec2 to, F&& visit) const {
        QueryAdapter<F> adapter{tree_, visit};
        tree_.RayCast(&adapter, b2RayCastInput{from, to, 1});
    }

private:
    template <typename F>
    struct QueryAdapter {
        const b2DynamicTree& tree;
        F& visit;
        bool QueryCallback(int proxyId) {
            visit(*static_cast<Collider2D*>(tree.GetUserData(proxyId)));
            return true;
        }
        float RayCastCallback(const b2RayCastInput& input, int proxyId) {
            visit(*static_cast<Collider2D*>(tree.GetUserData(proxyId)));
            return input.maxFraction;
        }
    };

    void MoveInTree(const Collider2D& collider, const b2AABB& before);

    b2DynamicTree tree_;
    std::vector<Collider2D*> colliders_;
    std::uint64_t syncedAt_ = 0;  // the transform change stamp of the last sync
    bool shapeChanged_ = true;
};

}  // namespace engine
