#include "engine/physics/ColliderShape.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kInsideSlack = 1e-6f;
constexpr int kMaxSweepSteps = 32;

// Coordinates of p in the frame (halfX, halfY); false when the frame has no area.
bool ToFrame(b2Vec2 halfX, b2Vec2 halfY, b2Vec2 p, b2Vec2& local) {
    float det = b2Cross(halfX, halfY);
    if (std::fabs(det) <= 1e-12f * (halfX.LengthSquared() + halfY.LengthSquared()) || det == 0.0f) return false;
    local = {b2Cross(p, halfY) / det, b2Cross(halfX, p) / det};
    return true;
}

// Ray against a parallelogram, solved as a ray against the unit square in the parallelogram's own frame.
bool RayCastParallelogram(b2Vec2 center, b2Vec2 halfX, b2Vec2 halfY, b2Vec2 origin, b2Vec2 ray, float& fraction,
                          b2Vec2& normal) {
    b2RayCastInput input;
    if (!ToFrame(halfX, halfY, origin - center, input.p1) || !ToFrame(halfX, halfY, origin + ray - center, input.p2))
        return false;
    input.maxFraction = 1;
    b2AABB square{{-1, -1}, {1, 1}};
    b2RayCastOutput out;
    if (!square.RayCast(&out, input)) return false;
    // A local normal maps to world space through the inverse transpose, which keeps it outward under mirroring.
    float det = b2Cross(halfX, halfY);
    b2Vec2 n = out.normal.x * b2Vec2(halfY.y, -halfY.x) + out.normal.y * b2Vec2(-halfX.y, halfX.x);
    n *= 1.0f / det;
    n.Normalize();
    fraction = out.fraction;
    normal = n;
    return true;
}

bool RayCastCircle(b2Vec2 center, float radius, b2Vec2 origin, b2Vec2 ray, float& fraction, b2Vec2& normal) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    b2RayCastOutput out;
    if (!circle.RayCast(&out, {origin, origin + ray, 1}, identity, 0)) return false;
    fraction = out.fraction;
    normal = out.normal;
    return true;
}

float DistanceToSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    b2Vec2 ab = b - a;
    float len2 = ab.LengthSquared();
    float t = len2 > 0 ? std::clamp(b2Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return b2Distance(p, a + t * ab);
}

b2DistanceInput PairInput(const b2DistanceProxy& a, const b2DistanceProxy& b) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    return input;
}

}  // namespace

ColliderShape ColliderShape::Box(b2Vec2 center, b2Vec2 halfX, b2Vec2 halfY) {
    ColliderShape s;
    s.box_ = true;
    s.center_ = center;
    s.halfX_ = halfX;
    s.halfY_ = halfY;
    const b2Vec2 corners[4] = {center + halfX + halfY, center - halfX + halfY, center - halfX - halfY,
                               center + halfX - halfY};
    s.SetVertices(corners, 4, 0);
    return s;
}

ColliderShape ColliderShape::Capsule(b2Vec2 a, b2Vec2 b, float radius) {
    ColliderShape s;
    const b2Vec2 ends[2] = {a, b};
    s.SetVertices(ends, a == b ? 1 : 2, std::fabs(radius));
    b2Vec2 axis = b - a;
    s.center_ = 0.5f * (a + b);
    s.halfX_ = 0.5f * axis;
    axis.Normalize();
    s.halfY_ = s.radius_ * b2Vec2(-axis.y, axis.x);
    return s;
}

void ColliderShape::SetVertices(const b2Vec2* vertices, int count, float radius) {
    count_ = count;
    radius_ = radius;
    b2Vec2 lo = vertices[0], hi = vertices[0];
    for (int i = 0; i < count; ++i) {
        vertices_[i] = vertices[i];
        lo = b2Min(lo, vertices[i]);
        hi = b2Max(hi, vertices[i]);
    }
    aabb_.lowerBound = lo - b2Vec2(radius, radius);
    aabb_.upperBound = hi + b2Vec2(radius, radius);
}

bool ColliderShape::ContainsPoint(b2Vec2 p) const {
    if (box_) {
        b2Vec2 local;
        return ToFrame(halfX_, halfY_, p - center_, local) && std::fabs(local.x) <= 1 + kInsideSlack &&
               std::fabs(local.y) <= 1 + kInsideSlack;
    }
    return DistanceToSegment(p, vertices_[0], vertices_[count_ - 1]) <= radius_ + kInsideSlack;
}

bool ColliderShape::DeeplyContains(b2Vec2 p) const {
    if (box_) {
        b2Vec2 local;
        return ToFrame(halfX_, halfY_, p - center_, local) && std::fabs(local.x) <= 0.5f && std::fabs(local.y) <= 0.5f;
    }
    return count_ > 0 && radius_ > 0 && DistanceToSegment(p, vertices_[0], vertices_[count_ - 1]) <= 0.5f * radius_;
}

b2Vec2 ColliderShape::Centre() const {
    if (box_) return center_;
    return count_ > 0 ? 0.5f * (vertices_[0] + vertices_[count_ - 1]) : b2Vec2(0, 0);
}

bool ColliderShape::RayCast(b2Vec2 origin, b2Vec2 unitDir, float maxDistance, float& distance, b2Vec2& normal) const {
    const b2Vec2 ray = maxDistance * unitDir;
    float best = 2;  // fractions of the ray; anything above 1 is a miss
    float fraction = 0;
    b2Vec2 n;
    auto keepNearer = [&](bool hit) {
        if (hit && fraction < best) {
            best = fraction;
            normal = n;
        }
    };
    if (box_ || count_ == 2) keepNearer(RayCastParallelogram(center_, halfX_, halfY_, origin, ray, fraction, n));
    if (!box_ && radius_ > 0)
        for (int i = 0; i < count_; ++i) keepNearer(RayCastCircle(vertices_[i], radius_, origin, ray, fraction, n));
    if (best > 1) return false;
    distance = best * maxDistance;
    return true;
}

b2DistanceProxy ColliderShape::Proxy() const {
    b2DistanceProxy proxy;
    proxy.Set(vertices_, count_, radius_);
    return proxy;
}

float Distance(const ColliderShape& a, const ColliderShape& b) {
    b2DistanceInput input = PairInput(a.Proxy(), b.Proxy());
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    return out.distance;
}

// Deep overlaps, the usual case for areas over fighters, need no distance routine.
bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (a.DeeplyContains(b.Centre()) || b.DeeplyContains(a.Centre())) return true;
    return Distance(a, b) <= kContactTolerance;
}

// Conservative advancement: the closest points give a separating line that the caster cannot cross
// before it has moved gap / approach along the cast, so each step lands at or before the first contact.
bool Sweep(const ColliderShape& target, const ColliderShape& caster, b2Vec2 unitDir, float maxDistance, SweepHit& hit) {
    b2DistanceInput input = PairInput(target.Proxy(), caster.Proxy());
    b2SimplexCache cache;
    cache.count = 0;
    float travelled = 0;
    b2Vec2 normal(0, 0);
    b2DistanceOutput out;
    for (int step = 0;; ++step) {
        input.transformB.p = travelled * unitDir;
        b2Distance(&out, &cache, &input);
        if (out.distance <= kContactTolerance) break;
        // Grazing contacts converge slowly; near enough after the last step still counts.
        if (step == kMaxSweepSteps) {
            if (out.distance <= 10 * kContactTolerance) break;
            return false;
        }
        normal = out.pointB - out.pointA;
        normal.Normalize();
        float approach = -b2Dot(unitDir, normal);
        if (approach <= b2_epsilon) return false;
        travelled += out.distance / approach;
        if (travelled > maxDistance) return false;
    }
    // The witness points with radii are averaged at contact, so the surface point is taken from the cores.
    input.useRadii = false;
    b2Distance(&out, &cache, &input);
    b2Vec2 between = out.pointB - out.pointA;
    if (between.Normalize() > kContactTolerance) normal = between;
    hit.distance = travelled;
    hit.point = out.pointA + target.radius_ * normal;
    hit.normal = normal;
    return true;
}

}  // namespace engine
