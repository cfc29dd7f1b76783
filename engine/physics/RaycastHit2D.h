#pragma once
// The result of a ray or shape cast: the collider met, where, its surface normal and how far along the cast.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    // Valid for the frame of the query (colliders are destroyed at the end of a frame at the earliest).
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    float fraction = 0;  // distance / cast distance; 0 for a cast that starts in contact

    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
