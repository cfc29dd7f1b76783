/*
 * Checks the whole mesh before adding any of it to the draw list, so a malformed one is skipped
 * rather than half drawn. A valid mesh goes in as tinted vertices in screen pixels, then as
 * triangles over them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

bool MeshRenderer::Valid() const {
    if (mesh_.triangles.size() % 3 != 0) return false;
    int count = static_cast<int>(mesh_.vertices.size());
    // An index past the end could, once shifted by the batch's base, pick up another renderer's
    // vertex.
    for (int i : mesh_.triangles)
        if (i < 0 || i >= count) return false;
    return true;
}

void MeshRenderer::Draw(RenderContext& context) {
    if (mesh_.triangles.empty()) return;
    if (!Valid()) {
        // Once per renderer: a skeleton rebuilds its mesh every frame.
        if (!reported_) Log::Error("Mesh has bad triangles: {}", gameObject()->name());
        reported_ = true;
        return;
    }
    bool textured = texture_ && mesh_.uv.size() == mesh_.vertices.size();
    Affine2D toScreen = LocalToScreen(context);
    Color tint = GetColor();
    // Indices count from here: with base 40, triangle 0, 1, 2 becomes 40, 41, 42.
    int base = context.draw.Begin(textured ? texture_.get() : nullptr, blendMode());
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        Color c = i < mesh_.colors.size() ? mesh_.colors[i] * tint : tint;
        // Mesh v runs upwards and the draw list's downwards, so 0.25 becomes 0.75.
        Vector2 uv = textured ? Vector2{mesh_.uv[i].x, 1.0f - mesh_.uv[i].y} : Vector2{};
        context.draw.AddVertex(toScreen.Apply(mesh_.vertices[i]), Color32::From(c), uv);
    }
    for (std::size_t i = 0; i < mesh_.triangles.size(); i += 3)
        context.draw.AddTriangle(base + mesh_.triangles[i], base + mesh_.triangles[i + 1], base + mesh_.triangles[i + 2]);
}

}  // namespace engine
