/*
 * Turns a string into one rasterised texture and draws it as a single quad placed by the pivot.
 * The setters only mark the texture stale; size() calls Rebuild, which rasterises once per batch
 * of changes, and Draw goes through size() before it looks at the texture. When rasterising gives
 * no texture, the extent is estimated from the text and an outline of that size is drawn instead.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kPlaceholderCharWidth = 0.55f;  // of the font size
constexpr float kPlaceholderLineHeight = 1.2f;
constexpr float kPlaceholderLinePixels = 2;
}  // namespace

void TextRenderer::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextRenderer::SetFontSize(int pixels) {
    if (pixels == fontSize_) return;
    fontSize_ = pixels;
    dirty_ = true;
}

void TextRenderer::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    dirty_ = true;
}

// The flag is cleared even when Rasterize gives no texture, so a failed attempt is not repeated
// every frame, only after a setter changes a value.
void TextRenderer::Rebuild() {
    if (!dirty_) return;
    texture_ = Font::Rasterize(text_, fontSize_, bold_);
    dirty_ = false;
}

Vector2 TextRenderer::PlaceholderPixels() const {
    std::size_t lines = 1, longest = 0, current = 0;
    for (char ch : text_) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {  // count characters, not UTF-8 bytes
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest) * fontSize_ * kPlaceholderCharWidth, static_cast<float>(lines) * fontSize_ * kPlaceholderLineHeight};
}

Vector2 TextRenderer::size() {
    Rebuild();
    float ppu = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100;
    if (texture_) return {texture_->width() / ppu, texture_->height() / ppu};
    if (text_.empty()) return {};
    return PlaceholderPixels() / ppu;
}

void TextRenderer::Draw(RenderContext& context) {
    if (text_.empty()) return;
    // Must come before the texture_ test below, since size() is what rebuilds a stale texture.
    Vector2 extent = size();
    Vector2 origin{-pivot_.x * extent.x, -pivot_.y * extent.y};
    Affine2D toScreen = LocalToScreen(context);
    if (!texture_) return DrawPlaceholder(context, toScreen, origin, extent);

    Vector2 corners[4] = {toScreen.Apply(origin), toScreen.Apply({origin.x + extent.x, origin.y}),
                          toScreen.Apply(origin + extent), toScreen.Apply({origin.x, origin.y + extent.y})};
    context.draw.Begin(texture_.get(), blendMode());
    context.draw.AddQuad(corners, Color32::From(GetColor()), kWholeTextureUvs);
}

void TextRenderer::DrawPlaceholder(RenderContext& context, const Affine2D& toScreen, Vector2 origin, Vector2 extent) const {
    // Pixels to local units: 2 / 100 = 0.02 by default, which toScreen then scales along with the
    // box.
    float line = kPlaceholderLinePixels / (pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100);
    Color32 color = Color32::From(GetColor());
    context.draw.Begin(nullptr, blendMode());
    auto bar = [&](Vector2 from, Vector2 to) {
        Vector2 corners[4] = {toScreen.Apply(from), toScreen.Apply({to.x, from.y}), toScreen.Apply(to), toScreen.Apply({from.x, to.y})};
        context.draw.AddQuad(corners, color);
    };
    Vector2 end = origin + extent;
    bar(origin, {end.x, origin.y + line});
    bar({origin.x, end.y - line}, end);
    bar(origin, {origin.x + line, end.y});
    bar({end.x - line, origin.y}, end);
}

}  // namespace engine
