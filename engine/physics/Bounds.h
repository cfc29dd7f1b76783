#pragma once
// An axis-aligned box in world space given by its centre and full size.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{};
    Vector3 size{};

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
