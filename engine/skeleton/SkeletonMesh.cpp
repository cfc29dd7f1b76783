/*
 * Walks the slots in draw order and appends the outline of each visible shape or region to shared
 * vertex and index arrays. Build picks the attachment kind, AddShape or AddRegion fills outline_
 * and uvs_ point for point, AddOutline transforms and triangulates them, and AddTriangle groups
 * the indices into batches. The scratch vectors carry the data between these calls, so both must
 * be filled before AddOutline runs.
 */
#include "engine/skeleton/SkeletonMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Starts at the right and runs counter-clockwise without repeating the first point: 4 wide and 2
// high gives (2, 0) at i = 0 and (0, 1) at i = 6.
void EllipseOutline(float width, float height, std::vector<Vector2>& out) {
    for (int i = 0; i < SkeletonMesh::EllipseSegments; ++i) {
        float t = 2 * Mathf::PI * static_cast<float>(i) / SkeletonMesh::EllipseSegments;
        out.push_back({0.5f * width * std::cos(t), 0.5f * height * std::sin(t)});
    }
}

// Two half circles on the short sides joined by straight edges, counter-clockwise.
void CapsuleOutline(float width, float height, std::vector<Vector2>& out) {
    bool wide = width >= height;
    // A 10 by 4 capsule gets radius 2 and cap centres at x = 3 and x = -3; equal sides give reach
    // 0, a circle.
    float radius = 0.5f * (wide ? height : width);
    float reach = 0.5f * (wide ? width : height) - radius;
    for (int end = 0; end < 2; ++end) {
        float centre = end == 0 ? reach : -reach;
        // Wide: the right cap sweeps from -90 to 90 degrees, the left from 90 to 270. Tall: the
        // top sweeps from 0 to 180, the bottom from 180 to 360.
        float from = (wide ? -0.5f : 0.0f) * Mathf::PI + static_cast<float>(end) * Mathf::PI;
        for (int i = 0; i <= SkeletonMesh::CapSegments; ++i) {
            float t = from + Mathf::PI * static_cast<float>(i) / SkeletonMesh::CapSegments;
            Vector2 p{radius * std::cos(t), radius * std::sin(t)};
            if (wide) p.x += centre;
            else p.y += centre;
            out.push_back(p);
        }
    }
}

void RectangleOutline(float width, float height, std::vector<Vector2>& out) {
    float w = 0.5f * width, h = 0.5f * height;
    out.insert(out.end(), {{-w, -h}, {w, -h}, {w, h}, {-w, h}});
}

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    // j trails i by one and starts at the last point, which closes the outline. Counter-clockwise
    // outlines come out positive.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return 0.5f * area;
}

}  // namespace

void SkeletonMesh::Build(const Skeleton& skeleton, float zSpacing) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    const auto& order = skeleton.DrawOrder();
    for (std::size_t place = 0; place < order.size(); ++place) {
        const Slot& slot = skeleton.Slots()[static_cast<std::size_t>(order[place])];
        if (!slot.attachment) continue;
        Color tint = Multiply(skeleton.color_, slot.color);
        // place also counts slots without an attachment, so hiding one does not shift the depth of
        // those after it: with zSpacing -0.5, place 3 stays at -1.5.
        float z = zSpacing * static_cast<float>(place) + slot.AdditionalZSpacing;
        const Bone& bone = skeleton.Bones()[static_cast<std::size_t>(slot.bone)];
        if (const auto* shape = slot.attachment->As<ShapeAttachment>()) AddShape(bone, *shape, tint, z);
        else if (const auto* region = slot.attachment->As<RegionAttachment>()) AddRegion(bone, *region, tint, z);
    }
}

void SkeletonMesh::AddShape(const Bone& bone, const ShapeAttachment& shape, Color tint, float z) {
    Color color = Multiply(tint, shape.color);
    if (color.a <= 0) return;
    outline_.clear();
    switch (shape.kind) {
        case ShapeKind::Polygon: outline_ = shape.points; break;
        case ShapeKind::Capsule: CapsuleOutline(shape.width, shape.height, outline_); break;
        case ShapeKind::Ellipse: EllipseOutline(shape.width, shape.height, outline_); break;
        case ShapeKind::Rectangle: RectangleOutline(shape.width, shape.height, outline_); break;
    }
    // Texture coordinates span the outline's box.
    float minX = outline_[0].x, maxX = minX, minY = outline_[0].y, maxY = minY;
    for (Vector2 p : outline_) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The lower bound keeps a flat outline from dividing by zero below.
    float w = std::max(maxX - minX, 1e-6f), h = std::max(maxY - minY, 1e-6f);
    uvs_.clear();
    // v runs downwards while y runs upwards: in a box from y = -1 to y = 3, the point at 3 gets v
    // = 0 and the one at -1 gets v = 1.
    for (Vector2 p : outline_) uvs_.push_back({(p.x - minX) / w, (maxY - p.y) / h});
    static const std::string untextured;
    AddOutline(bone, shape.local, color, z, shape.kind != ShapeKind::Polygon, untextured);
}

void SkeletonMesh::AddRegion(const Bone& bone, const RegionAttachment& region, Color tint, float z) {
    Color color = Multiply(tint, region.color);
    if (color.a <= 0) return;
    outline_.clear();
    RectangleOutline(region.width, region.height, outline_);
    // Same corner order as RectangleOutline: bottom left, bottom right, top right, top left.
    uvs_.assign({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    AddOutline(bone, region.local, color, z, true, region.path);
}

void SkeletonMesh::AddOutline(const Bone& bone, const AttachmentTransform& local, Color color, float z, bool convex,
                              const std::string& texture) {
    auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        Vector2 p = bone.LocalToWorld(local.Apply(outline_[i]));
        vertices_.push_back({{p.x, p.y, z}, color, uvs_[i]});
    }
    auto n = static_cast<std::uint32_t>(outline_.size());
    if (convex) {
        // A quad gives (0, 1, 2) and (0, 2, 3); fewer than three points give no triangle.
        for (std::uint32_t i = 1; i + 1 < n; ++i) AddTriangle(first, first + i, first + i + 1, texture);
        return;
    }
    // Ear clipping on the attachment-space outline, made counter-clockwise.
    ring_.clear();
    for (std::uint32_t i = 0; i < n; ++i) ring_.push_back(i);
    // Just the ring is turned round; the vertices and uvs_ keep their order, so ring entries still
    // index them.
    if (SignedArea(outline_) < 0) std::reverse(ring_.begin(), ring_.end());
    std::size_t guard = 0;
    while (ring_.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring_.size() && !clipped; ++i) {
            std::uint32_t a = ring_[(i + ring_.size() - 1) % ring_.size()], b = ring_[i], c = ring_[(i + 1) % ring_.size()];
            if (Cross(outline_[a], outline_[b], outline_[c]) <= 0) continue;
            bool blocked = std::any_of(ring_.begin(), ring_.end(), [&](std::uint32_t k) {
                return k != a && k != b && k != c && InsideTriangle(outline_[k], outline_[a], outline_[b], outline_[c]);
            });
            if (blocked) continue;
            AddTriangle(first + a, first + b, first + c, texture);
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon: fan what is left
    }
    // After full clipping three corners remain, and this adds the last triangle.
    for (std::size_t i = 1; i + 1 < ring_.size(); ++i) AddTriangle(first + ring_[0], first + ring_[i], first + ring_[i + 1], texture);
}

void SkeletonMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const std::string& texture) {
    // The batch must open before the indices go in, since its firstIndex is the current index
    // count. A texture that comes back after another one opens a new batch, which preserves the
    // draw order.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, indices_.size(), 0});
    indices_.insert(indices_.end(), {a, b, c});
    batches_.back().indexCount += 3;
}

}  // namespace engine::skeleton
