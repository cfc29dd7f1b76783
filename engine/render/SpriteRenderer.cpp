#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxTilesPerAxis = 64;

// One stretch of the quad along an axis: quad fractions [from, to] show image fractions [uvFrom, uvTo].
struct Span {
    float from, to, uvFrom, uvTo;
};

// Splits the image range [u0, u1] (in repeats of the image) where it wraps.
std::vector<Span> Wrap(float u0, float u1) {
    std::vector<Span> spans;
    float length = u1 - u0;
    if (std::fabs(length) < 1e-6f) {
        float u = u0 - std::floor(u0);
        return {{0, 1, u, u}};
    }
    float lo = std::min(u0, u1), hi = std::max(u0, u1);
    float cell = std::floor(lo);
    for (int n = 0; cell < hi && n < kMaxTilesPerAxis; ++n, cell += 1) {
        float a = std::max(lo, cell), b = std::min(hi, cell + 1);
        if (b - a < 1e-6f) continue;
        // Back into quad fractions, in the quad's own direction.
        float fa = (a - u0) / length, fb = (b - u0) / length;
        spans.push_back({std::min(fa, fb), std::max(fa, fb), (fa < fb ? a : b) - cell, (fa < fb ? b : a) - cell});
    }
    return spans;
}

}  // namespace

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    const Texture& texture = *sprite->texture();
    const Rect& r = sprite->rect();
    float ppu = sprite->pixelsPerUnit();
    // Local quad, pivot at the origin.
    float left = -sprite->pivot().x / ppu, bottom = -sprite->pivot().y / ppu;
    float right = left + r.width / ppu, top = bottom + r.height / ppu;
    // Mirroring about the pivot: each image fraction moves to the negated place.
    if (flipX) left = -left, right = -right;
    if (flipY) bottom = -bottom, top = -top;

    Affine2D toScreen = LocalToScreen(context);
    Color32 color = Color32::From(GetColor());
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // Image fractions to backend texture coordinates (rows from the top).
    auto uvOf = [&](float fu, float fv) { return Vector2{(r.x + fu * r.width) / tw, 1.0f - (r.y + fv * r.height) / th}; };

    context.draw.Begin(&texture, blendMode());
    for (const Span& sx : Wrap(textureOffset.x, textureOffset.x + textureScale.x))
        for (const Span& sy : Wrap(textureOffset.y, textureOffset.y + textureScale.y)) {
            float x0 = Mathf::LerpUnclamped(left, right, sx.from), x1 = Mathf::LerpUnclamped(left, right, sx.to);
            float y0 = Mathf::LerpUnclamped(bottom, top, sy.from), y1 = Mathf::LerpUnclamped(bottom, top, sy.to);
            Vector2 corners[4] = {toScreen.Apply({x0, y0}), toScreen.Apply({x1, y0}), toScreen.Apply({x1, y1}), toScreen.Apply({x0, y1})};
            Vector2 uvs[4] = {uvOf(sx.uvFrom, sy.uvFrom), uvOf(sx.uvTo, sy.uvFrom), uvOf(sx.uvTo, sy.uvTo), uvOf(sx.uvFrom, sy.uvTo)};
            context.draw.AddQuad(corners, color, uvs);
        }
}

}  // namespace engine
