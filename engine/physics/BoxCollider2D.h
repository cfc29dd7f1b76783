#pragma once
// A box collider: size and offset in the object's local space, turned, scaled and mirrored with it.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    ColliderShape BuildShape(const TransformPose& pose) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
