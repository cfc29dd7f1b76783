/*
 * Emits the draw commands for a picture. Populate settles the rectangle and the fill amount, then
 * draws a whole quad, a quad cut along one axis, or a triangle fan for a radial fill. Partial
 * fills take the matching part of the texture, so the picture is revealed rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

Vector2 UvAt(Vector2 p, Rect local, Rect uv) {
    // A rectangle with no width or height gives fraction 0 instead of dividing by zero.
    float fx = local.width > 0 ? (p.x - local.x) / local.width : 0;
    float fy = local.height > 0 ? (p.y - local.y) / local.height : 0;
    return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

// Where a ray from the centre at this angle (degrees) leaves the rectangle.
Vector2 RimPoint(Rect r, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The nearer of the vertical and horizontal sides is where the ray leaves; a ray parallel to a
    // side gets a huge distance so the other wins. For 200 x 100 at 45 degrees, tx is 141 and ty
    // 70.7, giving centre + (50, 50).
    float tx = std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e30f;
    float ty = std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e30f;
    float t = std::min(tx, ty);
    return r.center() + Vector2{c * t, s * t};
}

// Shortens one axis in place. With start 0, length 200 and amount 0.25, the cut is 150: the near
// end keeps 0 to 50, the far end 150 to 200.
void CutToFill(Rect& r, bool horizontal, float amount, bool keepFarEnd) {
    float& start = horizontal ? r.x : r.y;
    float& length = horizontal ? r.width : r.height;
    float cut = length * (1 - amount);
    if (keepFarEnd) start += cut;
    length -= cut;
}

float StartAngle(Origin360 origin) {
    switch (origin) {
        case Origin360::Right: return 0;
        case Origin360::Top: return 90;
        case Origin360::Left: return 180;
        case Origin360::Bottom: break;
    }
    return -90;
}

}  // namespace

Rect Image::DrawnRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    // Without a known sprite size, or with an empty rectangle, there is no ratio to keep, and the
    // divisions below would fail.
    if (!preserveAspect || sprite.size.x <= 0 || sprite.size.y <= 0 || r.empty()) return r;
    float spriteRatio = sprite.size.x / sprite.size.y;
    if (spriteRatio > r.width / r.height) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * rt->pivot_.y;
    } else {
        // A square sprite in a 200 x 100 rectangle becomes 100 wide; pivot 0.5 moves x by 50,
        // which centres it.
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * rt->pivot_.x;
    }
    return r;
}

UiDrawCommand& Image::Decorate(UiDrawCommand& command) const {
    command.texture = sprite.texture;
    command.grey = greyMaterial;
    return command;
}

void Image::Populate(UiDrawContext& context) const {
    Rect local = DrawnRect();
    if (local.empty()) return;
    float amount = type == ImageType::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    if (amount <= 0) return;
    // A full radial fill falls through to the plain quad.
    if (amount < 1 && fillMethod == FillMethod::Radial360) {
        PopulateRadialFill(context, local, amount);
        return;
    }
    if (amount < 1) {
        PopulateLinearFill(context, local, amount);
        return;
    }
    UiDrawCommand& c = Decorate(EmitQuad(context, local, sprite.uv, color));
    // The absolute value keeps the radius positive on a mirrored element, whose scale is negative.
    c.cornerRadius = cornerRadius * std::fabs(transform()->lossyScale().x);
}

void Image::PopulateLinearFill(UiDrawContext& context, Rect local, float amount) const {
    bool horizontal = fillMethod == FillMethod::Horizontal;
    // Origin 1 (right or top) keeps the far end of the picture.
    bool keepFarEnd = fillOrigin == 1;
    Rect uv = sprite.uv;
    CutToFill(local, horizontal, amount, keepFarEnd);
    CutToFill(uv, horizontal, amount, keepFarEnd);
    Decorate(EmitQuad(context, local, uv, color));
}

void Image::PopulateRadialFill(UiDrawContext& context, Rect local, float amount) const {
    float start = StartAngle(static_cast<Origin360>(std::clamp(fillOrigin, 0, 3)));
    float sweep = amount * 360;
    float direction = fillClockwise ? -1.0f : 1.0f;
    // The corners the sweep passes, in sweep order.
    std::vector<float> steps{0};
    Vector2 half = local.size() * 0.5f;
    // Rim points are joined by straight edges, so a passed corner that was left out would be
    // sliced off.
    for (Vector2 corner : {Vector2{half.x, half.y}, Vector2{-half.x, half.y}, Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}}) {
        float angle = std::atan2(corner.y, corner.x) * Mathf::Rad2Deg;
        // Adding 720 keeps the fmod argument positive, as fmod keeps its sign. Clockwise from the
        // top (90), a corner at 45 degrees lies 45 along the sweep.
        float along = std::fmod(direction * (angle - start) + 720.0f, 360.0f);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());

    UiDrawCommand& c = Decorate(Emit(context, UiDrawKind::TriangleFan, color));
    Vector2 centre = local.center();
    // The first vertex is the hub that the triangles share.
    c.vertices.push_back({ToWorld(centre), UvAt(centre, local, sprite.uv)});
    std::vector<Vector2> points{c.vertices.back().position};
    for (float along : steps) {
        Vector2 p = RimPoint(local, start + direction * along);
        c.vertices.push_back({ToWorld(p), UvAt(p, local, sprite.uv)});
        points.push_back(c.vertices.back().position);
    }
    c.rect = Rect::Bounds(points);
}

}  // namespace engine::ui
