#include "engine/render/ShapeRenderer.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr int kMinAutoSegments = 8;
constexpr int kMaxAutoSegments = 64;
constexpr float kMaxEdgeErrorPixels = 0.5f;
}  // namespace

// Enough segments that the outline strays at most half a pixel from the true curve.
int ShapeRenderer::SegmentsFor(const Affine2D& toScreen) const {
    if (segments > 0) return segments;
    float scale = std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d));
    float radius = std::max(std::fabs(size.x), std::fabs(size.y)) * 0.5f * scale;
    if (radius <= kMaxEdgeErrorPixels * 2) return kMinAutoSegments;
    int n = static_cast<int>(std::ceil(Mathf::PI / std::acos(1.0f - kMaxEdgeErrorPixels / radius)));
    n = (n + 3) / 4 * 4;  // whole quarters for rounded corners
    return std::clamp(n, kMinAutoSegments, kMaxAutoSegments);
}

const ShapeMesh& ShapeRenderer::Geometry(int segmentCount) {
    bool polygon = kind == ShapeKind::Polygon;
    if (built_.kind == kind && built_.size == size && built_.cornerRadius == cornerRadius && built_.segments == segmentCount &&
        (!polygon || built_.points == points))
        return mesh_;
    switch (kind) {
        case ShapeKind::Rectangle: ShapeGeometry::Rectangle(size, mesh_); break;
        case ShapeKind::RoundedRectangle: ShapeGeometry::RoundedRectangle(size, cornerRadius, std::max(1, segmentCount / 4), mesh_); break;
        case ShapeKind::Ellipse: ShapeGeometry::Ellipse(size, segmentCount, mesh_); break;
        case ShapeKind::Capsule: ShapeGeometry::Capsule(size, segmentCount, mesh_); break;
        case ShapeKind::Polygon: ShapeGeometry::Polygon(points, mesh_); break;
    }
    built_ = {kind, size, cornerRadius, segmentCount, polygon ? points : std::vector<Vector2>{}};
    return mesh_;
}

Color ShapeRenderer::FillAt(Vector2 local, float low, float high, Vector2 direction) const {
    if (fill == ShapeFill::Solid) return GetColor();
    float t = high > low ? (Vector2::Dot(local, direction) - low) / (high - low) : 0;
    return LerpColor(gradientFrom, gradientTo, t) * GetColor();
}

void ShapeRenderer::Draw(RenderContext& context) {
    Affine2D toScreen = LocalToScreen(context) * Affine2D::Translation(offset);
    const ShapeMesh& mesh = Geometry(SegmentsFor(toScreen));
    if (mesh.triangles.empty()) return;

    float angle = gradientAngle * Mathf::Deg2Rad;
    Vector2 direction{std::cos(angle), std::sin(angle)};
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    if (fill == ShapeFill::LinearGradient)
        for (Vector2 p : mesh.points) {
            float along = Vector2::Dot(p, direction);
            low = std::min(low, along);
            high = std::max(high, along);
        }

    int base = context.draw.Begin(nullptr, blendMode());
    screenPoints_.clear();
    for (Vector2 p : mesh.points) {
        screenPoints_.push_back(toScreen.Apply(p));
        context.draw.AddVertex(screenPoints_.back(), Color32::From(FillAt(p, low, high, direction)));
    }
    if (kind != ShapeKind::Polygon) {
        triangles_.clear();
        ShapeGeometry::ConvexBands(screenPoints_, base, triangles_);
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) context.draw.AddTriangle(triangles_[i], triangles_[i + 1], triangles_[i + 2]);
        return;
    }
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        context.draw.AddTriangle(base + mesh.triangles[i], base + mesh.triangles[i + 1], base + mesh.triangles[i + 2]);
}

}  // namespace engine
