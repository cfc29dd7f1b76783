/*
 * Turns UI draw commands, in list order, into vertices and triangles on the draw list. Draw stores
 * the screen height first, because ToPixels needs it to flip y in the quad, fan and text paths.
 * Text goes through a cache of rasterized labels that lasts across frames, and EndFrame trims it.
 * The mesh, outline and triangle members are scratch buffers that one rounded quad fills and the
 * next overwrites.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/UiTextures.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::ui {
namespace {

// A corner gets one segment per 4 pixels of radius, within these bounds: radius 20 gives 5, radius
// 4 gives 2 rather than 1, radius 100 gives 12 rather than 25.
constexpr int kMinCornerSegments = 2;
constexpr int kMaxCornerSegments = 12;
constexpr float kPixelsPerCornerSegment = 4;

int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

// Flipping y swaps the edges: at height 1080, a clip from y 100 to 300 becomes top 780, bottom
// 980. The edges are rounded, not the size, so clips that share an edge still meet. An empty clip
// stays a zero-size rectangle, which differs from nullopt, no clip at all.
std::optional<PixelRect> ClipOf(const UiDrawCommand& c, float height) {
    if (!c.clipped) return std::nullopt;
    int left = Whole(c.clip.xMin()), right = Whole(c.clip.xMax());
    int top = Whole(height - c.clip.yMax()), bottom = Whole(height - c.clip.yMin());
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

void UiRenderer::Draw(const UiDrawList& list, DrawList& draw, int screenHeight) {
    height_ = static_cast<float>(screenHeight);
    for (const UiDrawCommand& c : list.commands) {
        draw.SetClip(ClipOf(c, height_));
        switch (c.kind) {
            case UiDrawKind::Quad: DrawQuad(c, draw); break;
            case UiDrawKind::TriangleFan: DrawFan(c, draw); break;
            case UiDrawKind::Text: DrawText(c, draw); break;
        }
    }
    // Without this the last command's clip would carry over to whatever is drawn next.
    draw.SetClip(std::nullopt);
}

void UiRenderer::EndFrame() {
    // Erase before resetting: with the flags cleared first, every label would look unused and be
    // dropped.
    std::erase_if(labels_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, label] : labels_) label.used = false;
}

const Texture* UiRenderer::TextureOf(const UiDrawCommand& c) const {
    // No name means no texture, while a name that finds nothing gets the placeholder, so a missing
    // picture shows up on screen.
    if (c.texture.empty()) return nullptr;
    std::shared_ptr<const Texture> texture = UiTextures::Find(c.texture);
    if (!texture) texture = Texture::Placeholder();
    // The registry and the resource cache keep both alive past the frame.
    return c.grey ? UiTextures::Grey(texture).get() : texture.get();
}

// The tint is greyed as well as the picture, otherwise a coloured tint would colour the grey copy
// again.
Color32 UiRenderer::ColorOf(const UiDrawCommand& c) const {
    Color32 color = Color32::From(c.color);
    return c.grey ? UiTextures::Greyed(color) : color;
}

void UiRenderer::DrawQuad(const UiDrawCommand& c, DrawList& draw) {
    if (c.vertices.size() != 4) return;
    if (c.cornerRadius > 0) return DrawRounded(c, draw);
    draw.Begin(TextureOf(c), BlendMode::Alpha);
    Vector2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = ToPixels(c.vertices[i].position);
        uvs[i] = ToTextureUv(c.vertices[i].uv);
    }
    draw.AddQuad(corners, ColorOf(c), uvs);
}

// The rounded outline is laid out in the quad's own frame (corners bottom-left, top-left, top-right,
// bottom-right) and mapped onto it, so rotated and scaled quads round the same way.
void UiRenderer::DrawRounded(const UiDrawCommand& c, DrawList& draw) {
    const UiVertex& bl = c.vertices[0];
    Vector2 right = c.vertices[3].position - bl.position, up = c.vertices[1].position - bl.position;
    Vector2 uvRight = c.vertices[3].uv - bl.uv, uvUp = c.vertices[1].uv - bl.uv;
    float width = right.Magnitude(), height = up.Magnitude();
    // A collapsed quad has no outline, and the divisions by width and height below would fail.
    if (width <= 0 || height <= 0) return;
    int segments = std::clamp(Whole(c.cornerRadius / kPixelsPerCornerSegment), kMinCornerSegments, kMaxCornerSegments);
    ShapeGeometry::RoundedRectangle({width, height}, c.cornerRadius, segments, mesh_);

    int base = draw.Begin(TextureOf(c), BlendMode::Alpha);
    Color32 color = ColorOf(c);
    outline_.clear();
    for (Vector2 p : mesh_.points) {
        // Outline points are centred on the quad, so adding a half gives fractions from the
        // bottom-left: with width 200, x = -100 gives 0 and x = 100 gives 1.
        float fx = p.x / width + 0.5f, fy = p.y / height + 0.5f;
        Vector2 at = ToPixels(bl.position + right * fx + up * fy);
        draw.AddVertex(at, color, ToTextureUv(bl.uv + uvRight * fx + uvUp * fy));
        outline_.push_back(at);
    }
    triangles_.clear();
    ShapeGeometry::ConvexBands(outline_, base, triangles_);
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) draw.AddTriangle(triangles_[i], triangles_[i + 1], triangles_[i + 2]);
}

void UiRenderer::DrawFan(const UiDrawCommand& c, DrawList& draw) {
    if (c.vertices.size() < 3) return;
    int base = draw.Begin(TextureOf(c), BlendMode::Alpha);
    Color32 color = ColorOf(c);
    for (const UiVertex& v : c.vertices) draw.AddVertex(ToPixels(v.position), color, ToTextureUv(v.uv));
    // Each triangle shares the first vertex: five vertices give (0,1,2), (0,2,3) and (0,3,4),
    // offset by base.
    for (int i = 1; i + 1 < static_cast<int>(c.vertices.size()); ++i) draw.AddTriangle(base, base + i, base + i + 1);
}

// The label sits on the bottom of its box at its natural size: runs of different sizes on one line then
// share the bottom edge.
void UiRenderer::DrawText(const UiDrawCommand& c, DrawList& draw) {
    int pixelSize = Whole(c.fontSize);
    if (c.text.empty() || pixelSize <= 0) return;
    const Texture* texture = LabelTexture(c.text, pixelSize, c.bold);
    if (!texture) return;
    Vector2 bottomLeft = ToPixels(c.rect.min());
    auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    Vector2 corners[4] = {bottomLeft, {bottomLeft.x + w, bottomLeft.y}, {bottomLeft.x + w, bottomLeft.y - h}, {bottomLeft.x, bottomLeft.y - h}};
    draw.Begin(texture, BlendMode::Alpha);
    draw.AddQuad(corners, ColorOf(c), kWholeTextureUvs);
}

const Texture* UiRenderer::LabelTexture(const std::string& text, int pixelSize, bool bold) {
    // A failed rasterization is cached as null too, so a label asked for each frame is not tried
    // again each time. The returned pointer holds until EndFrame drops the entry.
    auto [it, added] = labels_.try_emplace({text, pixelSize, bold});
    if (added) it->second.texture = Font::Rasterize(text, pixelSize, bold);
    it->second.used = true;
    return it->second.texture.get();
}

}  // namespace engine::ui
