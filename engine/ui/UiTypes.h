#pragma once
// Small value types of the UI: axis-aligned rectangles, the nine alignments and edge paddings.

#include "engine/core/Math.h"

#include <algorithm>

namespace engine::ui {

// x, y is the bottom-left corner; y grows upwards like screen pixels.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

    static constexpr Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // Empty (zero size) when the two do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b) {
        Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
        if (hi.x < lo.x) hi.x = lo.x;
        if (hi.y < lo.y) hi.y = lo.y;
        return MinMax(lo, hi);
    }
    // The smallest rectangle holding every point.
    template <typename Points>
    static Rect Bounds(const Points& points) {
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vector2 p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return hi.x < lo.x ? Rect{} : MinMax(lo, hi);
    }
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Where an alignment sits in a box, 0..1 per axis from the bottom-left (upper = 1).
inline constexpr Vector2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

inline constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine::ui
