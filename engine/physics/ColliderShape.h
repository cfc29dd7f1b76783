#pragma once
// A collider's convex shape in world space, with the exact tests the queries are made of:
// point containment, ray cast, overlap and swept contact (Box2D's distance routine underneath).

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>

namespace engine {

class ColliderShape {
public:
    ColliderShape() = default;
    // A parallelogram: centre plus any mix of +-halfX and +-halfY (a rotated, scaled or mirrored box).
    static ColliderShape Box(b2Vec2 center, b2Vec2 halfX, b2Vec2 halfY);
    // All points within radius of the segment a-b; a == b makes a circle.
    static ColliderShape Capsule(b2Vec2 a, b2Vec2 b, float radius);

    const b2AABB& aabb() const { return aabb_; }
    bool ContainsPoint(b2Vec2 p) const;
    // Inside by a wide margin, so float noise cannot matter: then any shape holding p overlaps this one.
    bool DeeplyContains(b2Vec2 p) const;
    b2Vec2 Centre() const;
    // The first surface point along the ray within maxDistance; false when the ray misses or starts inside.
    bool RayCast(b2Vec2 origin, b2Vec2 unitDir, float maxDistance, float& distance, b2Vec2& normal) const;

    friend float Distance(const ColliderShape& a, const ColliderShape& b);
    friend bool Sweep(const ColliderShape& target, const ColliderShape& caster, b2Vec2 unitDir, float maxDistance,
                      struct SweepHit& hit);

private:
    void SetVertices(const b2Vec2* vertices, int count, float radius);
    // Points at this shape's vertices: valid while the shape lives.
    b2DistanceProxy Proxy() const;

    b2Vec2 vertices_[4];
    int count_ = 0;
    float radius_ = 0;
    bool box_ = false;
    b2Vec2 center_{0, 0}, halfX_{0, 0}, halfY_{0, 0};
    b2AABB aabb_{};
};

// Gap between two shapes (0 when they overlap).
float Distance(const ColliderShape& a, const ColliderShape& b);
// Shapes closer than this count as touching; keeps float noise at the game's coordinates from deciding contacts.
inline constexpr float kContactTolerance = 1e-4f;
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

struct SweepHit {
    float distance = 0;
    b2Vec2 point{0, 0};   // on the target's surface
    b2Vec2 normal{0, 0};  // the target's surface normal there
};

// Moves the caster along unitDir up to maxDistance and reports its first contact with the target.
// Callers test a contact at the start with Overlaps first; this one reports only contacts after the start.
bool Sweep(const ColliderShape& target, const ColliderShape& caster, b2Vec2 unitDir, float maxDistance, SweepHit& hit);

}  // namespace engine
