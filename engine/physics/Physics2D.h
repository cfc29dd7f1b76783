#pragma once
// 2D physics queries against the enabled colliders of active objects, filtered by layer masks.
//
// Conventions: world units; angles in degrees about z; directions need not be unit length (a zero direction or a
// distance of 0 tests only the start). Results come sorted by distance, then by collider instance id.
// A query that starts in contact with a collider reports it at distance 0 with the normal against the direction;
// its point is the centre of the overlap of the query's and the collider's bounds (for a ray, the origin).
// Otherwise the point lies on the collider's surface and the normal is the surface normal there.
// Triggers are found like any other collider. Transforms are synced before every query.

#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
    static constexpr std::uint32_t DefaultRaycastLayers = AllLayers & ~IgnoreRaycastLayer;

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance,
                                std::uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask = DefaultRaycastLayers);
    // The NonAlloc forms refill the caller's vector, reusing its storage.
    static void RaycastNonAlloc(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                std::vector<RaycastHit2D>& results);

    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                std::uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, std::uint32_t layerMask = DefaultRaycastLayers);
    static void BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                std::uint32_t layerMask, std::vector<RaycastHit2D>& results);

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   std::uint32_t layerMask = DefaultRaycastLayers);
    static void CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask, std::vector<RaycastHit2D>& results);

    // Overlaps return colliders ordered by instance id; the single forms return the first of them.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  std::uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  std::uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     std::uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = DefaultRaycastLayers);

    // Whether the two colliders' shapes touch; false when either is not in the world.
    static bool IsTouching(const Collider2D* a, const Collider2D* b);
};

}  // namespace engine
