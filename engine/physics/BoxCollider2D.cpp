/*
 * Builds a box's world shape from its centre and two half-edge vectors along the pose's axes.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}

ColliderShape BoxCollider2D::BuildShape(const TransformPose& pose) const {
    return ColliderShape::Box(pose.Apply(offset()), (0.5f * size_.x) * pose.axisX, (0.5f * size_.y) * pose.axisY);
}

}  // namespace engine
