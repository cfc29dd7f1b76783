#pragma once
// A circle collider; under non-uniform scale it stays a circle sized by the larger scale.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ColliderShape BuildShape(const TransformPose& pose) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
