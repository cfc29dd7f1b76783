/*
 * Turns a list of points into a path that can be sampled by distance travelled. The constructor
 * walks the segments once and records curve positions next to the length walked up to each. At
 * searches those lengths and interpolates between two neighbouring samples, so equal steps of the
 * fraction cover nearly equal distances. OnSegment supplies the geometry both for measuring and
 * for sampling, which keeps the two in agreement.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine::tween {
namespace {

// Straight segments need no inner samples; curved ones are measured in small steps.
constexpr int kCurveSteps = 16;

// Gives p1 at u = 0 and p2 at u = 1; the outer points just bend the way between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

}  // namespace

PathCurve::PathCurve(std::vector<Vector3> points, PathType type) : points_(std::move(points)), type_(type) {
    BuildTable();
}

Vector3 PathCurve::OnSegment(int segment, float u) const {
    int last = static_cast<int>(points_.size()) - 1;
    Vector3 p1 = points_[segment], p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // Beyond the ends the path continues straight, mirrored.
    Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
    Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2 - p1;
    return CatmullRom(p0, p1, p2, p3, u);
}

void PathCurve::BuildTable() {
    // With fewer than two points the table stays empty, so Length() is 0 and At answers without a
    // search.
    if (points_.size() < 2) return;
    int steps = type_ == PathType::Linear ? 1 : kCurveSteps;
    samples_.push_back({0, 0});
    lengths_.push_back(0);
    Vector3 previous = points_.front();
    for (int s = 0; s + 1 < static_cast<int>(points_.size()); ++s) {
        for (int i = 1; i <= steps; ++i) {
            float u = static_cast<float>(i) / steps;
            Vector3 p = OnSegment(s, u);
            samples_.push_back({s, u});
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

Vector3 PathCurve::At(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || Length() <= 0) return points_.front();
    float walked = Mathf::Clamp01(fraction) * Length();
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), walked);
    // A fraction of 0 finds index 0; raising it to 1 keeps i - 1 valid and gives k = 0.
    std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
    const Sample& a = samples_[i - 1];
    const Sample& b = samples_[i];
    float span = lengths_[i] - lengths_[i - 1];
    float k = span > 0 ? (walked - lengths_[i - 1]) / span : 0;
    // Samples that straddle a segment start belong to the later segment at u = 0.
    float ua = a.segment == b.segment ? a.u : 0;
    return OnSegment(b.segment, ua + (b.u - ua) * k);
}

}  // namespace engine::tween
