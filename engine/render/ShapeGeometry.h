#pragma once
// Turns vector shapes into triangles in their local space (centred on the origin, y up). Shared by the
// shape renderer and by anything else that draws shapes, such as skeleton attachments.

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

struct ShapeMesh {
    std::vector<Vector2> points;
    std::vector<int> triangles;  // three indices into points per triangle
    void Clear() {
        points.clear();
        triangles.clear();
    }
};

class ShapeGeometry {
public:
    static void Rectangle(Vector2 size, ShapeMesh& out);
    // The corner radius is limited to half the shorter side; cornerSegments per quarter circle.
    static void RoundedRectangle(Vector2 size, float cornerRadius, int cornerSegments, ShapeMesh& out);
    static void Ellipse(Vector2 size, int segments, ShapeMesh& out);
    // A stadium along the longer side of the size.
    static void Capsule(Vector2 size, int segments, ShapeMesh& out);
    // Any simple polygon, either winding, by ear clipping; one that is not simple falls back to a fan.
    static void Polygon(std::span<const Vector2> outline, ShapeMesh& out);
    // Triangles for a convex outline as bands from its top to its bottom, so each triangle's bounding box is
    // little more than the triangle: software rasterisers scan whole boxes. Best run on screen positions.
    static void ConvexBands(std::span<const Vector2> outline, int firstIndex, std::vector<int>& triangles);
};

}  // namespace engine
