/*
 * Builds a circle's world shape as a capsule whose two ends meet in one point.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

ColliderShape CircleCollider2D::BuildShape(const TransformPose& pose) const {
    // Mirroring is ignored: scale (2, -3) with radius 0.5 gives 1.5.
    float scale = std::max(std::fabs(pose.lossyScale.x), std::fabs(pose.lossyScale.y));
    b2Vec2 center = pose.Apply(offset());
    return ColliderShape::Capsule(center, center, radius_ * scale);
}

}  // namespace engine
