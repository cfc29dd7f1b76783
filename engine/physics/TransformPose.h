#pragma once
// A transform's world placement as one affine map, and a cheap test whether any transform on its chain changed.

#include "engine/core/Math.h"

#include <box2d/b2_math.h>

#include <array>
#include <vector>

namespace engine {

class Transform;

struct TransformPose {
    b2Vec2 origin{0, 0};
    b2Vec2 axisX{1, 0}, axisY{0, 1};  // images of the local unit axes: rotation, scale, mirroring
    float z = 0;
    float rotation = 0;  // world degrees about z
    Vector2 lossyScale{1, 1};

    static TransformPose Of(const Transform& t);
    b2Vec2 Apply(Vector2 local) const { return origin + local.x * axisX + local.y * axisY; }
};

// The local values of every transform from one up to its root, as last seen. Queries test every collider's key,
// so the usual short chains are kept inline.
class TransformChainKey {
public:
    bool Matches(const Transform& t) const;
    void Capture(const Transform& t);

private:
    struct Level {
        const Transform* transform = nullptr;
        Vector3 position;
        float rotation = 0;
        Vector3 scale;
        bool Matches(const Transform& t) const;
    };
    static constexpr int kInlineLevels = 4;
    const Level& At(int i) const { return i < kInlineLevels ? near_[i] : far_[i - kInlineLevels]; }

    std::array<Level, kInlineLevels> near_;
    std::vector<Level> far_;
    int depth_ = 0;
};

}  // namespace engine
