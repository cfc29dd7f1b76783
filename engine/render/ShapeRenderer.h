#pragma once
// Draws a filled vector shape centred on its object (plus offset): rectangle, rounded rectangle, ellipse,
// capsule or polygon, in a solid colour or a linear gradient. The renderer colour tints either fill.

#include "engine/render/Renderer.h"
#include "engine/render/ShapeGeometry.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse, Capsule, Polygon };
enum class ShapeFill { Solid, LinearGradient };

class ShapeRenderer : public Renderer {
public:
    ShapeKind kind_ = ShapeKind::Rectangle;
    Vector2 size_{1, 1};           // world units at scale 1
    Vector2 offset_{};             // of the shape's centre from the object
    float cornerRadius_ = 0.1f;     // rounded rectangle
    int segments_ = 0;              // around an ellipse (a rounded corner takes a quarter); 0: by size on screen
    std::vector<Vector2> points_;   // polygon outline, local units, relative to the offset

    ShapeFill fill_ = ShapeFill::Solid;
    Color gradientFrom_ = Color::White();
    Color gradientTo_ = Color::Black();
    float gradientAngle_ = 90;      // degrees: 0 runs left to right, 90 bottom to top

    void Draw(RenderContext& context) override;

private:
    struct GeometryKey {
        ShapeKind kind;
        Vector2 size;
        float cornerRadius;
        int segments;
        std::vector<Vector2> points;
    };
    // The screen-filling gradient, one colour per row, as the interpolated fill gives it.
    struct RowFillKey {
        PixelSize screen;
        Color32 top, bottom;
        float topY, bottomY;
        bool operator==(const RowFillKey&) const = default;
    };
    const ShapeMesh& Geometry(int segmentCount);
    bool DrawAsScreenFill(RenderContext& context, std::span<const Vector2> corners, std::span<const Color32> colors);
    const Texture& RowFillTexture(const RowFillKey& key);
    int SegmentsFor(const Affine2D& toScreen) const;
    Color FillAt(Vector2 local, float low, float high, Vector2 direction) const;

    ShapeMesh mesh_;
    std::vector<Vector2> screenPoints_;  // scratch, kept to save allocations
    std::vector<int> triangles_;
    GeometryKey built_{ShapeKind::Rectangle, {-1, -1}, 0, 0, {}};
    RowFillKey rowFillKey_{};
    std::shared_ptr<const Texture> rowFill_;
};

}  // namespace engine
