/*
 * Turns shapes into points and triangle indices. The shape builders clear the mesh, write the
 * outline and cut it up: rounded outlines as a fan, free polygons by clipping ears, with the fan
 * as a last resort. ConvexBands instead takes a finished convex outline and appends indices to the
 * caller's list.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMinSegments = 3;

// A convex outline as a fan around its first point.
void FanFromOutline(ShapeMesh& out, int first, int count) {
    // A fan over count points has count - 2 triangles: five points from 0 give 0 1 2, 0 2 3 and 0
    // 3 4.
    for (int i = 1; i + 1 < count; ++i) {
        out.triangles.push_back(first);
        out.triangles.push_back(first + i);
        out.triangles.push_back(first + i + 1);
    }
}

// Twice the signed area of o, a, b: positive when they turn counter-clockwise with y up, zero when
// they lie on a line. For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(std::span<const Vector2> p) {
    float area = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Holds for counter-clockwise triangles only; a point on an edge counts as inside.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A corner is an ear when it is convex and no other point left in the ring lies in its triangle,
// so cutting it off takes nothing from the rest of the shape.
bool IsEar(std::span<const Vector2> pts, const std::vector<int>& ring, std::size_t i) {
    std::size_t n = ring.size();
    int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
    if (Cross(a, b, c) <= 1e-12f) return false;  // reflex or flat
    for (int k : ring)
        if (k != ia && k != ib && k != ic && InsideTriangle(pts[k], a, b, c)) return false;
    return true;
}

}  // namespace

void ShapeGeometry::ConvexBands(std::span<const Vector2> outline, int firstIndex, std::vector<int>& triangles) {
    int n = static_cast<int>(outline.size());
    if (n < 3) return;
    // Top means the smallest y, as in screen pixels; of equal points the first one wins.
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (outline[i].y < outline[top].y) top = i;
    auto next = [n](int k) { return (k + 1) % n; };
    auto prev = [n](int k) { return (k + n - 1) % n; };
    auto emit = [&](int a, int b, int c) {
        triangles.push_back(firstIndex + a);
        triangles.push_back(firstIndex + b);
        triangles.push_back(firstIndex + c);
    };
    // Walk down both sides at once, always taking the higher of the two next points.
    int a = next(top), c = prev(top);
    emit(top, a, c);
    // Each pass moves the edge from a to c on by one point and adds one triangle, n - 2 with the
    // first. The square (0, 0), (1, 0), (1, 1), (0, 1) gives 0 1 3, then 1 3 2.
    for (int k = 0; k < n - 3; ++k) {
        int na = next(a), nc = prev(c);
        if (outline[na].y <= outline[nc].y) {
            emit(a, c, na);
            a = na;
        } else {
            emit(a, c, nc);
            c = nc;
        }
    }
}

void ShapeGeometry::Rectangle(Vector2 size, ShapeMesh& out) {
    out.Clear();
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    out.points = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    out.triangles = {0, 1, 2, 0, 2, 3};
}

void ShapeGeometry::RoundedRectangle(Vector2 size, float cornerRadius, int cornerSegments, ShapeMesh& out) {
    // Absolute halves keep the clamp's upper bound from falling below zero. A radius above half
    // the shorter side would make the arcs overlap.
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    float r = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
    if (r <= 0) return Rectangle(size, out);
    out.Clear();
    int steps = std::max(1, cornerSegments);
    const Vector2 centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // The arcs start at -90, 0, 90 and 180 degrees, and the outline runs straight from the end
        // of one to the start of the next. Size 4 by 2 with radius 0.5 and 4 segments gives 5
        // points per corner, so 20 points and 18 triangles, the first point at (1.5, -1).
        float start = (corner * 90.0f - 90.0f) * Mathf::Deg2Rad;
        for (int s = 0; s <= steps; ++s) {
            float a = start + (s * 90.0f / steps) * Mathf::Deg2Rad;
            out.points.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
    FanFromOutline(out, 0, static_cast<int>(out.points.size()));
}

void ShapeGeometry::Ellipse(Vector2 size, int segments, ShapeMesh& out) {
    out.Clear();
    int n = std::max(kMinSegments, segments);
    float rx = size.x * 0.5f, ry = size.y * 0.5f;
    for (int i = 0; i < n; ++i) {
        float a = i * 2.0f * Mathf::PI / n;
        out.points.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
    FanFromOutline(out, 0, n);
}

void ShapeGeometry::Capsule(Vector2 size, int segments, ShapeMesh& out) {
    float radius = std::min(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
    // The segments are meant for the whole outline, so each corner gets a quarter: 32 gives 8.
    RoundedRectangle(size, radius, std::max(1, segments / 4), out);
}

void ShapeGeometry::Polygon(std::span<const Vector2> outline, ShapeMesh& out) {
    out.Clear();
    out.points.assign(outline.begin(), outline.end());
    std::size_t n = outline.size();
    if (n < 3) return;
    // Work counter-clockwise.
    std::vector<int> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(i);
    // Only the index order is reversed; the indices still refer to the points in the caller's
    // order.
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());

    // Bounds the search, which would otherwise never end on a ring with no ear left.
    std::size_t guard = 2 * n * n;
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t m = ring.size();
        if (IsEar(outline, ring, i % m)) {
            std::size_t at = i % m;
            out.triangles.push_back(ring[(at + m - 1) % m]);
            out.triangles.push_back(ring[at]);
            out.triangles.push_back(ring[(at + 1) % m]);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            ++i;
        }
    }
    if (ring.size() == 3) {
        out.triangles.insert(out.triangles.end(), ring.begin(), ring.end());
        return;
    }
    // Self-crossing outline: a fan still shows something of the right size.
    out.triangles.clear();
    FanFromOutline(out, 0, static_cast<int>(n));
}

}  // namespace engine
