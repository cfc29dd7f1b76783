/*
 * Turns a shape's settings into coloured screen triangles in a draw list. Draw picks a segment
 * count from the size on screen, takes the local mesh from a cache, and colours each point by its
 * place along the gradient. An upright gradient rectangle is first offered to a shortcut that
 * draws a prepared texture of rows; if that declines, the usual path runs. Both the mesh and the
 * row texture are kept between frames and rebuilt when their keys change.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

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
    // A count set by hand is used as it is, without the rounding or limits below.
    if (segments_ > 0) return segments_;
    // The larger of the two axis scales, so an unevenly stretched shape still gets enough
    // segments.
    float scale = std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d));
    float radius = std::max(std::fabs(size_.x), std::fabs(size_.y)) * 0.5f * scale;
    // Tiny shapes stop here because the formula below breaks down: under a radius of 0.25 the
    // argument of acos falls below -1.
    if (radius <= kMaxEdgeErrorPixels * 2) return kMinAutoSegments;
    // A chord of n equal segments strays radius * (1 - cos(PI / n)) from the circle; this solves
    // for n at half a pixel. A radius of 50 gives 22.2, rounded up to 23 and then to 24 below.
    int n = static_cast<int>(std::ceil(Mathf::PI / std::acos(1.0f - kMaxEdgeErrorPixels / radius)));
    n = (n + 3) / 4 * 4;  // whole quarters for rounded corners
    return std::clamp(n, kMinAutoSegments, kMaxAutoSegments);
}

const ShapeMesh& ShapeRenderer::Geometry(int segmentCount) {
    bool polygon = kind_ == ShapeKind::Polygon;
    // The mesh is in local space, so moving the object does not rebuild it, though a new size on
    // screen can change the segment count. The initial key has zero segments, which SegmentsFor
    // never returns, so the first call always builds.
    if (built_.kind == kind_ && built_.size == size_ && built_.cornerRadius == cornerRadius_ && built_.segments == segmentCount &&
        (!polygon || built_.points == points_))
        return mesh_;
    switch (kind_) {
        case ShapeKind::Rectangle: ShapeGeometry::Rectangle(size_, mesh_); break;
        // 24 segments give 6 per corner; the minimum of 1 covers hand-set counts below 4.
        case ShapeKind::RoundedRectangle: ShapeGeometry::RoundedRectangle(size_, cornerRadius_, std::max(1, segmentCount / 4), mesh_); break;
        case ShapeKind::Ellipse: ShapeGeometry::Ellipse(size_, segmentCount, mesh_); break;
        case ShapeKind::Capsule: ShapeGeometry::Capsule(size_, segmentCount, mesh_); break;
        case ShapeKind::Polygon: ShapeGeometry::Polygon(points_, mesh_); break;
    }
    built_ = {kind_, size_, cornerRadius_, segmentCount, polygon ? points_ : std::vector<Vector2>{}};
    return mesh_;
}

Color ShapeRenderer::FillAt(Vector2 local, float low, float high, Vector2 direction) const {
    if (fill_ == ShapeFill::Solid) return GetColor();
    // With no extent along the gradient the whole shape takes gradientFrom_, which avoids dividing
    // by zero.
    float t = high > low ? (Vector2::Dot(local, direction) - low) / (high - low) : 0;
    return LerpColor(gradientFrom_, gradientTo_, t) * GetColor();
}

void ShapeRenderer::Draw(RenderContext& context) {
    Affine2D toScreen = LocalToScreen(context) * Affine2D::Translation(offset_);
    const ShapeMesh& mesh = Geometry(SegmentsFor(toScreen));
    if (mesh.triangles.empty()) return;

    float angle = gradientAngle_ * Mathf::Deg2Rad;
    Vector2 direction{std::cos(angle), std::sin(angle)};
    // The mesh's extent along the gradient direction. For a height of 2 at 90 degrees it runs from
    // about -1 to 1, so the bottom edge gets t = 0 and the top edge t = 1.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    if (fill_ == ShapeFill::LinearGradient)
        for (Vector2 p : mesh.points) {
            float along = Vector2::Dot(p, direction);
            low = std::min(low, along);
            high = std::max(high, along);
        }

    // With b and c zero the rectangle stays upright on screen, so its edges follow pixel rows and
    // columns.
    if (fill_ == ShapeFill::LinearGradient && kind_ == ShapeKind::Rectangle && toScreen.b == 0 && toScreen.c == 0 &&
        mesh.points.size() == 4) {
        Vector2 corners[4];
        Color32 colors[4];
        for (std::size_t i = 0; i < 4; ++i) {
            corners[i] = toScreen.Apply(mesh.points[i]);
            colors[i] = Color32::From(FillAt(mesh.points[i], low, high, direction));
        }
        if (DrawAsScreenFill(context, corners, colors)) return;
    }

    // Mesh indices count from zero, so each must be shifted by base to reach this shape's vertices
    // in the list.
    int base = context.draw.Begin(nullptr, blendMode());
    screenPoints_.clear();
    for (Vector2 p : mesh.points) {
        screenPoints_.push_back(toScreen.Apply(p));
        context.draw.AddVertex(screenPoints_.back(), Color32::From(FillAt(p, low, high, direction)));
    }
    if (kind_ != ShapeKind::Polygon) {
        triangles_.clear();
        // Runs on screen positions and needs the mesh points to be a convex outline in order.
        // Polygons may be concave, so they use their own triangles below.
        ShapeGeometry::ConvexBands(screenPoints_, base, triangles_);
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) context.draw.AddTriangle(triangles_[i], triangles_[i + 1], triangles_[i + 2]);
        return;
    }
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        context.draw.AddTriangle(base + mesh.triangles[i], base + mesh.triangles[i + 1], base + mesh.triangles[i + 2]);
}

// An upright opaque rectangle over the whole screen whose colour changes only from top to bottom (a sky):
// the software fill interpolates it pixel by pixel (about 9 ms of a fight frame), though each row is one colour.
// It is drawn as a texture of its rows instead, made again only when the screen, its place or its colours change.
bool ShapeRenderer::DrawAsScreenFill(RenderContext& context, std::span<const Vector2> corners, std::span<const Color32> colors) {
    PixelSize screen = context.screen;
    // The size is empty unless the backend fills in software, so other backends take the usual
    // path.
    if (screen.width <= 0 || screen.height <= 0) return false;
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (Vector2 p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (left > 0 || top > 0 || right < static_cast<float>(screen.width) || bottom < static_cast<float>(screen.height)) return false;

    RowFillKey key{screen, {}, {}, top, bottom};
    bool topSeen = false, bottomSeen = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (colors[i].a != 255) return false;
        // Exact comparison works because an upright rectangle's two top corners share the same
        // computed y. The corners of one side must also share a colour, which turns away gradients
        // that change from left to right.
        bool atTop = corners[i].y == top;
        Color32& side = atTop ? key.top : key.bottom;
        bool& seen = atTop ? topSeen : bottomSeen;
        if (seen && !(side == colors[i])) return false;
        side = colors[i];
        seen = true;
    }

    if (!(rowFill_ && rowFillKey_ == key)) context.draw.Flush();  // the old texture may wait in the list
    const Texture& texture = RowFillTexture(key);
    auto width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    const Vector2 quad[4] = {{0, height}, {width, height}, {width, 0}, {0, 0}};
    context.draw.Begin(&texture, blendMode());
    // White vertices leave the texture's colours as they are; the renderer's tint is already in
    // them through FillAt.
    context.draw.AddQuad(quad, Color32{}, kWholeTextureUvs);
    return true;
}

const Texture& ShapeRenderer::RowFillTexture(const RowFillKey& key) {
    if (rowFill_ && rowFillKey_ == key) return *rowFill_;
    int width = key.screen.width, height = key.screen.height;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Never zero: the caller has checked that the rectangle spans the screen's full, positive
    // height.
    float span = key.bottomY - key.topY;
    // Truncated, as the interpolating fill's integer weights give it.
    auto channel = [](std::uint8_t from, std::uint8_t to, float t) {
        return static_cast<std::uint8_t>(std::clamp(std::floor(from + (static_cast<float>(to) - from) * t), 0.0f, 255.0f));
    };
    for (int y = 0; y < height; ++y) {
        // Sampled at the pixel's centre. With the top at -100 and the bottom at 100, row 0 gets t
        // = 100.5 / 200 = 0.5025, since half the gradient lies above the screen.
        float t = (static_cast<float>(y) + 0.5f - key.topY) / span;
        Color32 c{channel(key.top.r, key.bottom.r, t), channel(key.top.g, key.bottom.g, t), channel(key.top.b, key.bottom.b, t), 255};
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width, c);
    }
    // A new Texture rather than changed pixels: SdlRenderBackend keeps uploads by id and would go
    // on showing the old picture.
    rowFill_ = Texture::Create(width, height, std::move(pixels), "shape rows");
    rowFillKey_ = key;
    return *rowFill_;
}

}  // namespace engine
