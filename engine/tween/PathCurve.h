#pragma once
// A path through points walked at an even speed: straight lines, or a smooth curve through every point.

#include "engine/core/Math.h"

#include <vector>

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

class PathCurve {
public:
    PathCurve(std::vector<Vector3> points, PathType type);

    // The point at a fraction of the path's length (0 the first point, 1 the last).
    Vector3 At(float fraction) const;
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    struct Sample {
        int segment;
        float u;
    };
    Vector3 OnSegment(int segment, float u) const;
    void BuildTable();

    std::vector<Vector3> points_;
    PathType type_;
    std::vector<Sample> samples_;  // along the path, with the length walked up to each in lengths_
    std::vector<float> lengths_;
};

}  // namespace engine::tween
