/*
 * Folds a transform's local values, from itself up to its root, into one world pose, and can
 * record that same chain to tell later whether it has changed. Both walks follow the parent links,
 * so their cost grows with depth.
 */
#include "engine/physics/TransformPose.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {
namespace {

b2Vec2 Rotate(b2Vec2 v, float cosA, float sinA) { return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA}; }

}  // namespace

// Composes the same per-level map as Transform::TransformPoint: parent = position + rotate(scale * local).
TransformPose TransformPose::Of(const Transform& t) {
    TransformPose pose;
    for (const Transform* level = &t; level; level = level->parent()) {
        Vector3 s = level->localScale();
        Vector3 o = level->localPosition();
        float r = level->localRotation() * Mathf::Deg2Rad;
        float c = std::cos(r), sn = std::sin(r);
        auto toParent = [&](b2Vec2 v) { return Rotate({v.x * s.x, v.y * s.y}, c, sn); };
        pose.axisX = toParent(pose.axisX);
        pose.axisY = toParent(pose.axisY);
        // Only the origin takes the level's offset; the axes are directions. A child at (1, 0)
        // under a parent at (5, 0), scaled by 2 and turned 90 degrees, ends at (5, 0) + (0, 2) =
        // (5, 2).
        pose.origin = b2Vec2(o.x, o.y) + toParent(pose.origin);
        pose.z = o.z + pose.z * s.z;
        pose.rotation += level->localRotation();
        pose.lossyScale = {pose.lossyScale.x * s.x, pose.lossyScale.y * s.y};
    }
    return pose;
}

bool TransformChainKey::Level::Matches(const Transform& t) const {
    // Values are compared exactly, so the smallest change counts.
    return &t == transform && t.localPosition() == position && t.localRotation() == rotation && t.localScale() == scale;
}

bool TransformChainKey::Matches(const Transform& t) const {
    const Transform* level = &t;
    for (int i = 0; i < depth_; ++i) {
        if (!level || !At(i).Matches(*level)) return false;
        level = level->parent();
    }
    // The chain must also end here: a parent added above the old root leaves level non-null. A key
    // that was never captured matches nothing.
    return level == nullptr && depth_ > 0;
}

void TransformChainKey::Capture(const Transform& t) {
    // Emptied first so that a reused key keeps no old levels; the fifth level, index 4, must land
    // in far_[0].
    far_.clear();
    depth_ = 0;
    for (const Transform* level = &t; level; level = level->parent(), ++depth_) {
        Level k{level, level->localPosition(), level->localRotation(), level->localScale()};
        if (depth_ < kInlineLevels)
            near_[depth_] = k;
        else
            far_.push_back(k);
    }
}

}  // namespace engine
