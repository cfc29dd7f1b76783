/*
 * Replaces textured triangles that are too large for SDL's software filler with smaller ones that
 * look the same. Each triangle is judged by its doubled area times its largest texel coordinate;
 * those over the limit are clipped against the square cells of a pixel grid, and each piece is
 * split into a fan. Small triangles pass through with their old indices, which stay valid because
 * the pieces' vertices are appended after the originals.
 */
#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace engine {
namespace {

// A quarter of where the filler overflows, so rounding on its side never matters.
constexpr double kSafeProduct = static_cast<double>(1 << 27);
// Pieces of at least this many pixels a side, however far the texture coordinates reach.
constexpr int kMinCell = 8;

enum class Axis { X, Y };

float& Coord(Vector2& p, Axis axis) { return axis == Axis::X ? p.x : p.y; }
float Coord(const Vector2& p, Axis axis) { return axis == Axis::X ? p.x : p.y; }

// The cross product of two edges, whatever the winding: a right triangle with legs of 300 and 200
// pixels gives 60000.
double DoubledArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x));
}

// Absolute values, since coordinates may be negative or repeat: a u of 2 on a 512 pixel wide
// texture reaches texel 1024.
double LargestTexel(const Vertex& v, PixelSize texture) {
    return std::max(std::fabs(v.uv.x) * texture.width, std::fabs(v.uv.y) * texture.height);
}

std::uint8_t LerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
    Color32 c{LerpChannel(a.color.r, b.color.r, t), LerpChannel(a.color.g, b.color.g, t), LerpChannel(a.color.b, b.color.b, t),
              LerpChannel(a.color.a, b.color.a, t)};
    return {a.position + (b.position - a.position) * t, c, a.uv + (b.uv - a.uv) * t};
}

// Where the edge ab meets the grid line. Worked out from the endpoints in one fixed order, so the two
// triangles sharing an edge get the very same point and their pieces meet without a crack.
Vertex Crossing(const Vertex& a, const Vertex& b, Axis axis, float line) {
    bool swap = std::tie(b.position.x, b.position.y) < std::tie(a.position.x, a.position.y);
    const Vertex& p = swap ? b : a;
    const Vertex& q = swap ? a : b;
    float from = Coord(p.position, axis), to = Coord(q.position, axis);
    // The divisor is not zero, because ClipPolygon asks for a crossing only when the endpoints lie
    // on different sides of the line.
    Vertex v = LerpVertex(p, q, (line - from) / (to - from));
    // Set exactly, as interpolation may round to just beside the line and leave a gap between
    // neighbouring cells.
    Coord(v.position, axis) = line;
    return v;
}

// Keeps the part of the convex polygon on one side of the line (Sutherland-Hodgman).
void ClipPolygon(const std::vector<Vertex>& in, Axis axis, float line, bool keepBelow, std::vector<Vertex>& out) {
    // The input must be a different vector, or this would wipe it.
    out.clear();
    auto inside = [&](const Vertex& v) { return keepBelow ? Coord(v.position, axis) <= line : Coord(v.position, axis) >= line; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        bool aInside = inside(a), bInside = inside(b);
        if (aInside) out.push_back(a);
        // Added after a, so the points stay in outline order and the result is again convex.
        if (aInside != bInside) out.push_back(Crossing(a, b, axis, line));
    }
}

// Tests and cuts triangles for one call, appending to the caller's vectors, which it holds by
// reference.
class Cutter {
public:
    Cutter(PixelSize texture, PixelRect visible, std::vector<Vertex>& vertices, std::vector<int>& indices)
        : texture_(texture), visible_(visible), vertices_(vertices), indices_(indices) {}

    bool TooLarge(const Vertex& a, const Vertex& b, const Vertex& c) const {
        double texel = std::max({LargestTexel(a, texture_), LargestTexel(b, texture_), LargestTexel(c, texture_), 1.0});
        // Legs of 4000 and 600 pixels reaching texel 512 give 2400000 * 512, about 1.2 billion,
        // far over the limit of 134217728.
        return DoubledArea(a.position, b.position, c.position) * texel >= kSafeProduct;
    }

    // Square cells no piece can outgrow: a triangle inside a cell has a doubled area of at most 2 * cell^2.
    void Cut(const Vertex& a, const Vertex& b, const Vertex& c) {
        double texel = std::max({LargestTexel(a, texture_), LargestTexel(b, texture_), LargestTexel(c, texture_), 1.0});
        // At texel 512 this is sqrt(131072), cut to 362 pixels. The least texel of 1, set above,
        // keeps the division valid when the coordinates are all zero.
        int cell = std::max(kMinCell, static_cast<int>(std::sqrt(kSafeProduct / (2 * texel))));
        // Limiting the bounds to the visible area keeps the loops short for huge triangles. Pieces
        // are cut at cell borders, so they may still reach a little outside it.
        float minX = std::max(std::min({a.position.x, b.position.x, c.position.x}), static_cast<float>(visible_.x));
        float maxX = std::min(std::max({a.position.x, b.position.x, c.position.x}), static_cast<float>(visible_.x + visible_.width));
        float minY = std::max(std::min({a.position.y, b.position.y, c.position.y}), static_cast<float>(visible_.y));
        float maxY = std::min(std::max({a.position.y, b.position.y, c.position.y}), static_cast<float>(visible_.y + visible_.height));
        if (!(minX < maxX && minY < maxY)) return;  // off the visible area (or not a number)
        // Cells count from the screen's origin, not from the triangle, so neighbours with the same
        // cell size are cut along the same lines. Floor puts -10 in cell -1, where truncation
        // would give 0.
        auto cellOf = [cell](float v) { return static_cast<int>(std::floor(v / static_cast<float>(cell))); };
        for (int cy = cellOf(minY); cy <= cellOf(maxY); ++cy)
            for (int cx = cellOf(minX); cx <= cellOf(maxX); ++cx) {
                piece_ = {a, b, c};
                // Four clips, left, right, top and bottom, pass the polygon back and forth between
                // two buffers and end in piece_.
                ClipPolygon(piece_, Axis::X, static_cast<float>(cx * cell), false, scratch_);
                ClipPolygon(scratch_, Axis::X, static_cast<float>((cx + 1) * cell), true, piece_);
                ClipPolygon(piece_, Axis::Y, static_cast<float>(cy * cell), false, scratch_);
                ClipPolygon(scratch_, Axis::Y, static_cast<float>((cy + 1) * cell), true, piece_);
                // The bounding box covers cells that the triangle itself misses.
                if (piece_.size() < 3) continue;
                int base = static_cast<int>(vertices_.size());
                vertices_.insert(vertices_.end(), piece_.begin(), piece_.end());
                // A fan from the first point is valid because the piece is convex; five points
                // give three triangles.
                for (int i = 1; i + 1 < static_cast<int>(piece_.size()); ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
            }
    }

private:
    PixelSize texture_;
    PixelRect visible_;
    std::vector<Vertex>& vertices_;
    std::vector<int>& indices_;
    std::vector<Vertex> piece_, scratch_;
};

}  // namespace

bool CutLargeTexturedTriangles(std::span<const Vertex> vertices, std::span<const int> indices, PixelSize texture,
                               PixelRect visible, std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
    auto count = static_cast<int>(vertices.size());
    // Checked before an index is used to read a vertex, and before the outputs are touched.
    if (std::any_of(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; })) return false;
    Cutter cutter(texture, visible, outVertices, outIndices);
    auto tooLarge = [&](std::size_t t) { return cutter.TooLarge(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]); };
    std::size_t first = 0;
    while (first + 2 < indices.size() && !tooLarge(first)) first += 3;
    // Nothing is large, so the caller draws its own arrays and no copy is made.
    if (first + 2 >= indices.size()) return false;

    // The inputs must not view the output vectors, which are overwritten here.
    outVertices.assign(vertices.begin(), vertices.end());
    outIndices.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(first));
    // Pieces take their triangle's place in the order, so overlapping triangles blend as before.
    for (std::size_t t = first; t + 2 < indices.size(); t += 3) {
        if (tooLarge(t))
            cutter.Cut(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]);
        else
            outIndices.insert(outIndices.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    // Also true when the pieces all fell outside the visible area; the index list may then be
    // empty, and the caller must check for that.
    return true;
}

}  // namespace engine
