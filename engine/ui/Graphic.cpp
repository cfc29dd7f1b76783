/*
 * Turns a graphic's local shapes into draw commands in world coordinates, appended to the command
 * list of the current pass. Emit stamps the element id, final colour and clip state of the node on
 * a new command; EmitQuad builds on it for rectangles, and the caller adds what is its own, such
 * as a texture. Nothing here syncs the layout, so transforms must already be placed.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

bool Graphic::HitTest(Vector2 world) const {
    RectTransform* rt = rectTransform();
    return rt->rect().Contains(transform()->InverseTransformPoint(world).xy());
}

Color Graphic::FinalColor(Color base, const UiDrawContext& context) const {
    Color c = Multiply(base, tint_);
    c.a *= context.node.alpha;
    return c;
}

Vector2 Graphic::ToWorld(Vector2 local) const { return transform()->TransformPoint(local).xy(); }

// The reference points into the command vector and dies when another command is appended, so
// finish one before emitting the next.
UiDrawCommand& Graphic::Emit(UiDrawContext& context, UiDrawKind kind, Color base) const {
    UiDrawCommand& c = context.commands.emplace_back();
    c.kind = kind;
    c.element = gameObject()->GetInstanceID();
    c.color = FinalColor(base, context);
    c.clipped = context.node.clipped;
    c.clip = context.node.clip;
    return c;
}

UiDrawCommand& Graphic::EmitQuad(UiDrawContext& context, Rect local, Rect uv, Color base) const {
    UiDrawCommand& c = Emit(context, UiDrawKind::Quad, base);
    c.vertices = {{ToWorld(local.min()), uv.min()},
                  {ToWorld({local.xMin(), local.yMax()}), {uv.xMin(), uv.yMax()}},
                  {ToWorld(local.max()), uv.max()},
                  {ToWorld({local.xMax(), local.yMin()}), {uv.xMax(), uv.yMin()}}};
    std::vector<Vector2> points;
    for (auto& v : c.vertices) points.push_back(v.position);
    c.rect = Rect::Bounds(points);
    return c;
}

}  // namespace engine::ui
