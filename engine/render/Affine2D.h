#pragma once
// A 2D affine map (rotation, scale, skew, translation) used to carry local shapes to screen pixels.

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2D {
    // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Affine2D Inverse() const;

    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees);
    // Position, rotation and scale taken together: translate * rotate * scale.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);
    // The full local-to-world map of a transform, its parents' scale and rotation included.
    static Affine2D LocalToWorld(const Transform& transform);
};

}  // namespace engine
