#pragma once
// Base of the 2D colliders: a shape on its object's layer that the physics queries find while the collider is
// enabled on an active object. Triggers are found like any other collider.

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/TransformPose.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }

    // World-space box around the shape; empty (zero centre and size) while the collider is not in the world.
    Bounds bounds() const;

    void OnEnable() final;
    void OnDisable() final;

    // The world shape as of the last sync (every query syncs first).
    const ColliderShape& shape() const { return shape_; }
    // Enabled on an active object: the queries can find it.
    bool InWorld() const { return proxyId_ >= 0; }

protected:
    virtual ColliderShape BuildShape(const TransformPose& pose) const = 0;
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;
    // True when the shape was rebuilt.
    bool RefreshShape() const;

    Vector2 offset_{};
    bool isTrigger_ = false;
    mutable ColliderShape shape_;
    mutable TransformChainKey chainKey_;
    mutable float worldZ_ = 0;
    mutable bool shapeDirty_ = true;
    int proxyId_ = -1;
    std::size_t worldIndex_ = 0;
};

}  // namespace engine
