#include "engine/render/ShapeRenderer.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

const ShapeMesh& ShapeRenderer::Geometry() {
    bool polygon = kind == ShapeKind::Polygon;
    if (built_.kind == kind && built_.size == size && built_.cornerRadius == cornerRadius && built_.segments == segments &&
        (!polygon || built_.points == points))
        return mesh_;
    switch (kind) {
        case ShapeKind::Rectangle: ShapeGeometry::Rectangle(size, mesh_); break;
        case ShapeKind::RoundedRectangle: ShapeGeometry::RoundedRectangle(size, cornerRadius, std::max(1, segments / 4), mesh_); break;
        case ShapeKind::Ellipse: ShapeGeometry::Ellipse(size, segments, mesh_); break;
        case ShapeKind::Capsule: ShapeGeometry::Capsule(size, segments, mesh_); break;
        case ShapeKind::Polygon: ShapeGeometry::Polygon(points, mesh_); break;
    }
    built_ = {kind, size, cornerRadius, segments, polygon ? points : std::vector<Vector2>{}};
    return mesh_;
}

Color ShapeRenderer::FillAt(Vector2 local, float low, float high, Vector2 direction) const {
    if (fill == ShapeFill::Solid) return GetColor();
    float t = high > low ? (Vector2::Dot(local, direction) - low) / (high - low) : 0;
    return LerpColor(gradientFrom, gradientTo, t) * GetColor();
}

void ShapeRenderer::Draw(RenderContext& context) {
    const ShapeMesh& mesh = Geometry();
    if (mesh.triangles.empty()) return;
    Affine2D toScreen = LocalToScreen(context) * Affine2D::Translation(offset);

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
    for (Vector2 p : mesh.points) context.draw.AddVertex(toScreen.Apply(p), Color32::From(FillAt(p, low, high, direction)));
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        context.draw.AddTriangle(base + mesh.triangles[i], base + mesh.triangles[i + 1], base + mesh.triangles[i + 2]);
}

}  // namespace engine
