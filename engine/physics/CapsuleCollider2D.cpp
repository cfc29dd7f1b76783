/*
 * Builds a capsule's world shape as a segment and a radius, from the scaled size and the rotation.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    MarkShapeDirty();
}

// Shorter along its direction than across, a capsule is a circle of the cross size.
ColliderShape CapsuleCollider2D::BuildShape(const TransformPose& pose) const {
    // The absolute value keeps a mirrored object from getting a negative radius.
    float width = std::fabs(size_.x * pose.lossyScale.x);
    float height = std::fabs(size_.y * pose.lossyScale.y);
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float radius = 0.5f * (vertical ? width : height);
    // A vertical 0.5 by 1 capsule gets radius 0.25 and half 0.25, so its full length is 1. At 2 by
    // 1, half is clamped to 0.
    float half = std::max(0.0f, 0.5f * (vertical ? height : width) - radius);
    float r = pose.rotation * Mathf::Deg2Rad;
    b2Vec2 axis = vertical ? b2Vec2(-std::sin(r), std::cos(r)) : b2Vec2(std::cos(r), std::sin(r));
    b2Vec2 center = pose.Apply(offset());
    return ColliderShape::Capsule(center - half * axis, center + half * axis, radius);
}

}  // namespace engine
