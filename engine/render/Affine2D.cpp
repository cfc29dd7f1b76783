/*
 * Builds rotation, combined and transform-derived 2D maps, and inverts them.
 */
#include "engine/render/Affine2D.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the zero map returned instead sends every
    // point to the origin.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // With scale 2 and tx 6, ia is 0.5 and the new tx -3: x 1 maps to 8 and back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::Rotation(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale) {
    return Translation(position) * Rotation(degrees) * Scale(scale);
}

Affine2D Affine2D::LocalToWorld(const Transform& t) {
    // Three points give the exact map, skew from rotated parents with uneven scale included.
    Vector3 o = t.TransformPoint({0, 0, 0});
    Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

}  // namespace engine
