/*
 * Answers ray casts, shape casts and overlap queries in two stages: the physics world's tree
 * proposes colliders by their bounds, then layer masks and exact shape tests decide. Casts hand
 * their hits to a sink, which either keeps the nearest one or fills the caller's vector and sorts
 * it. Shapes are read only after the world has been synced, or, for a test of two given colliders,
 * after those two have been refreshed. A non-finite start or bounds ends a query with no results
 * before the world is touched.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Casts longer than this (an infinite distance among them) are cut to it, to keep the tree's segment finite.
constexpr float kMaxCastDistance = 1e6f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

// The sync has to come before the search, because moved colliders have both stale tree boxes and
// stale shapes until then.
PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncTransforms();
    return world;
}

// A layer outside 0 to 31 matches no mask, not even one with all bits set. The range test also
// keeps the shift defined. Layer 2 with mask 4 gives (4 >> 2) & 1 = 1, a match.
bool InMask(const Collider2D& c, std::uint32_t mask) {
    int layer = c.gameObject()->layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(const b2AABB& box) { return Finite(box.lowerBound) && Finite(box.upperBound); }

// Equal distances fall back to the instance id, so the result does not depend on the order in
// which the tree visits colliders. Both hits must have a collider.
bool HitBefore(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

bool IdBefore(const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// A cast with no direction or no length tests only where it starts.
struct Cast {
    Vector2 unit;
    float length;
    Cast(Vector2 direction, float distance) : unit(direction.Normalized()) {
        // Written as !(distance > 0) so that NaN counts as no length, along with zero and negative
        // distances. An infinite distance becomes 1e6 on the next line.
        bool still = unit == Vector2{} || !(distance > 0);
        length = still ? 0.0f : std::min(distance, kMaxCastDistance);
    }
    RaycastHit2D StartHit(Collider2D& c, Vector2 point) const { return {&c, point, -unit, 0, 0}; }
    // Divides by length, so callers must check length > 0 first. The fraction refers to the cut
    // length: a hit at 500 on an infinite cast gives 500 / 1e6 = 0.0005.
    RaycastHit2D Hit(Collider2D& c, Vector2 point, Vector2 normal, float distance) const {
        return {&c, point, normal, distance, distance / length};
    }
};

struct ClosestHit {
    RaycastHit2D best;
    // An empty best has no collider to compare, so it must be tested before HitBefore is called.
    void Add(const RaycastHit2D& hit) {
        if (!best || HitBefore(hit, best)) best = hit;
    }
};

// Holds a reference to the caller's vector, which must outlive it. Hits arrive in tree order and
// are unordered until Sort runs.
struct AllHits {
    std::vector<RaycastHit2D>& out;
    void Add(const RaycastHit2D& hit) { out.push_back(hit); }
    void Sort() { std::sort(out.begin(), out.end(), HitBefore); }
};

template <typename Sink>
void CastRay(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask, Sink& sink) {
    const Cast cast(direction, distance);
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 to = from + cast.length * ToB2(cast.unit);
    if (!Finite(from)) return;
    PhysicsWorld& world = SyncedWorld();
    auto test = [&](Collider2D& c) {
        if (!InMask(c, mask)) return;
        const ColliderShape& shape = c.shape();
        // Containment comes first because a ray starting inside a capsule could otherwise hit the
        // inner outline of one of its end circles and report a false surface.
        if (shape.ContainsPoint(from)) {
            sink.Add(cast.StartHit(c, origin));
            return;
        }
        float d = 0;
        b2Vec2 normal;
        if (cast.length > 0 && shape.RayCast(from, ToB2(cast.unit), cast.length, d, normal))
            sink.Add(cast.Hit(c, origin + cast.unit * d, ToVector(normal), d));
    };
    // Box2D's tree needs a ray with some length, so a still cast becomes a point query. Comparing
    // the end points also catches a step lost to rounding: at x = 1000000 floats lie 0.0625 apart,
    // so adding 0.01 leaves to equal to from.
    if (to != from)
        world.RayCast(from, to, test);
    else
        world.Query(b2AABB{from, from}, test);
}

// For x ranges 0 to 4 and 3 to 9 this gives 3 to 4, with its centre at 3.5. Shapes that touch only
// within the contact tolerance can have bounds slightly apart; the centre then falls in the middle
// of that gap.
b2AABB OverlapOf(const b2AABB& a, const b2AABB& b) { return {b2Max(a.lowerBound, b.lowerBound), b2Min(a.upperBound, b.upperBound)}; }

template <typename Sink>
void CastShape(const ColliderShape& caster, Vector2 direction, float distance, std::uint32_t mask, Sink& sink) {
    const Cast cast(direction, distance);
    b2AABB swept = caster.aabb();
    const b2Vec2 travel = cast.length * ToB2(cast.unit);
    // The caster moves in a straight line without turning, so the union of its start and end
    // bounds covers the whole path. Bounds of 0 to 1 in x with a travel of 5 give 0 to 6.
    swept.Combine(b2AABB{caster.aabb().lowerBound + travel, caster.aabb().upperBound + travel});
    if (!Finite(swept)) return;
    SyncedWorld().Query(swept, [&](Collider2D& c) {
        const ColliderShape& target = c.shape();
        // Tree entries are larger than the colliders' real bounds, so the real ones are tested
        // again before the costlier shape tests.
        if (!InMask(c, mask) || !b2TestOverlap(target.aabb(), swept)) return;
        if (Overlaps(target, caster)) {
            sink.Add(cast.StartHit(c, ToVector(OverlapOf(caster.aabb(), target.aabb()).GetCenter())));
            return;
        }
        SweepHit hit;
        if (cast.length > 0 && Sweep(target, caster, ToB2(cast.unit), cast.length, hit))
            sink.Add(cast.Hit(c, ToVector(hit.point), ToVector(hit.normal), hit.distance));
    });
}

// Calls found in tree order, which says nothing about instance ids; callers that promise an order
// must establish it themselves.
template <typename F>
void ForEachOverlap(const ColliderShape& query, std::uint32_t mask, F&& found) {
    if (!Finite(query.aabb())) return;
    SyncedWorld().Query(query.aabb(), [&](Collider2D& c) {
        const ColliderShape& target = c.shape();
        if (InMask(c, mask) && b2TestOverlap(target.aabb(), query.aabb()) && Overlaps(target, query)) found(c);
    });
}

// Visits all overlaps rather than stopping at the first, since the lowest id may come last.
Collider2D* FirstOverlap(const ColliderShape& query, std::uint32_t mask) {
    Collider2D* first = nullptr;
    ForEachOverlap(query, mask, [&](Collider2D& c) {
        if (!first || IdBefore(&c, first)) first = &c;
    });
    return first;
}

std::vector<Collider2D*> AllOverlaps(const ColliderShape& query, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    ForEachOverlap(query, mask, [&](Collider2D& c) { out.push_back(&c); });
    std::sort(out.begin(), out.end(), IdBefore);
    return out;
}

// The size is halved along the turned axes. Size (4, 2) at 90 degrees gives half axes (0, 2) and
// (-1, 0), a box 2 wide and 4 high.
ColliderShape QueryBox(Vector2 center, Vector2 size, float angle) {
    float r = angle * Mathf::Deg2Rad;
    b2Vec2 right(std::cos(r), std::sin(r));
    b2Vec2 up(-right.y, right.x);
    return ColliderShape::Box(ToB2(center), (0.5f * size.x) * right, (0.5f * size.y) * up);
}

// Two equal ends make the capsule a circle. The capsule takes the radius's absolute value, so -3
// acts as 3.
ColliderShape QueryCircle(Vector2 center, float radius) { return ColliderShape::Capsule(ToB2(center), ToB2(center), radius); }

// When the query adds nothing, the returned hit has a null collider and tests false.
template <typename Fill>
RaycastHit2D Closest(Fill&& fill) {
    ClosestHit sink;
    fill(sink);
    return sink.best;
}

template <typename Fill>
void Collect(std::vector<RaycastHit2D>& results, Fill&& fill) {
    // Clearing before the query means that old hits do not survive even when the cast ends early
    // on non-finite input.
    results.clear();
    AllHits sink{results};
    fill(sink);
    sink.Sort();
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    return Closest([&](auto& sink) { CastRay(origin, direction, distance, layerMask, sink); });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    RaycastNonAlloc(origin, direction, distance, layerMask, results);
    return results;
}

void Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                std::vector<RaycastHit2D>& results) {
    Collect(results, [&](auto& sink) { CastRay(origin, direction, distance, layerMask, sink); });
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                std::uint32_t layerMask) {
    return Closest([&](auto& sink) { CastShape(QueryBox(origin, size, angle), direction, distance, layerMask, sink); });
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, std::uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    BoxCastNonAlloc(origin, size, angle, direction, distance, layerMask, results);
    return results;
}

void Physics2D::BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                std::uint32_t layerMask, std::vector<RaycastHit2D>& results) {
    Collect(results, [&](auto& sink) { CastShape(QueryBox(origin, size, angle), direction, distance, layerMask, sink); });
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask) {
    return Closest([&](auto& sink) { CastShape(QueryCircle(origin, radius), direction, distance, layerMask, sink); });
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   std::uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    CircleCastNonAlloc(origin, radius, direction, distance, layerMask, results);
    return results;
}

void Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask, std::vector<RaycastHit2D>& results) {
    Collect(results, [&](auto& sink) { CastShape(QueryCircle(origin, radius), direction, distance, layerMask, sink); });
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, std::uint32_t layerMask) {
    return FirstOverlap(QueryBox(point, size, angle), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::uint32_t layerMask) {
    return AllOverlaps(QueryBox(point, size, angle), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask) {
    return FirstOverlap(QueryCircle(point, radius), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask) {
    return AllOverlaps(QueryCircle(point, radius), layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    Collider2D* first = nullptr;
    const b2Vec2 p = ToB2(point);
    if (!Finite(p)) return nullptr;
    // A box of zero size finds the tree entries around the point; ContainsPoint then settles each
    // candidate, and the lowest id wins.
    SyncedWorld().Query(b2AABB{p, p}, [&](Collider2D& c) {
        if (InMask(c, layerMask) && c.shape().ContainsPoint(p) && (!first || IdBefore(&c, first))) first = &c;
    });
    return first;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
    if (!a || !b || !a->InWorld() || !b->InWorld()) return false;
    PhysicsWorld& world = PhysicsWorld::Instance();
    // Refreshing just these two avoids walking the whole world. It must happen before shape() is
    // read, and changes to other colliders stay pending for the next full sync.
    world.Refresh(*a);
    world.Refresh(*b);
    return Overlaps(a->shape(), b->shape());
}

}  // namespace engine
