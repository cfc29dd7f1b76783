/*
 * Turns a polyline into a strip with two vertices per point, one on each edge. Points are brought
 * to world space and widened there, then mapped to pixels, so the width is in world units and
 * scales with the camera.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMiterLimit = 4;

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

// The offset from a point to the line's left edge at that point, half a width out.
Vector2 JoinOffset(Vector2 before, Vector2 at, Vector2 after, float halfWidth) {
    Vector2 in = (at - before).Normalized(), out = (after - at).Normalized();
    // An end of an open line is its own neighbour and gives a zero direction; borrowing the other
    // segment's direction cuts the end square.
    if (in.SqrMagnitude() == 0) in = out;
    if (out.SqrMagnitude() == 0) out = in;
    Vector2 normal = Perpendicular(in);
    Vector2 miter = Perpendicular((in + out).Normalized());
    if (miter.SqrMagnitude() == 0) miter = normal;  // the line turns straight back
    float along = Vector2::Dot(miter, normal);
    // The join lengthens as the turn sharpens: at a right angle along is about 0.71 and the length
    // 1.41 half widths. The limit stops it at 4.
    float length = halfWidth / std::max(along, 1.0f / kMiterLimit);
    return miter * length;
}

}  // namespace

void LineRenderer::Draw(RenderContext& context) {
    std::size_t n = positions.size();
    // This also keeps count - 1 below from being zero.
    if (n < 2) return;
    std::vector<Vector2> world(n);
    Affine2D local = useWorldSpace ? Affine2D{} : Affine2D::LocalToWorld(*transform());
    for (std::size_t i = 0; i < n; ++i) world[i] = local.Apply(positions[i].xy());
    bool closed = loop && n > 2;
    // Repeating the first point draws the closing segment as an ordinary one.
    if (closed) world.push_back(world.front());
    std::size_t count = world.size();

    Color tint = GetColor();
    int base = context.draw.Begin(nullptr, blendMode());
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // In a closed line the last entry repeats the first, so the neighbours skip it: with three
        // points, count is 4 and both copies lie between world[2] and world[1].
        Vector2 before = i > 0 ? world[i - 1] : (closed ? world[count - 2] : world[i]);
        Vector2 after = i + 1 < count ? world[i + 1] : (closed ? world[1] : world[i]);
        Vector2 offset = JoinOffset(before, world[i], after, Mathf::Lerp(startWidth, endWidth, t) * 0.5f);
        Color32 c = Color32::From(LerpColor(startColor, endColor, t) * tint);
        context.draw.AddVertex(context.worldToScreen.Apply(world[i] + offset), c);
        context.draw.AddVertex(context.worldToScreen.Apply(world[i] - offset), c);
    }
    for (int i = 0; i + 1 < static_cast<int>(count); ++i) {
        int a = base + 2 * i;
        context.draw.AddTriangle(a, a + 1, a + 3);
        context.draw.AddTriangle(a, a + 3, a + 2);
    }
}

}  // namespace engine
