/*
 * Checks a mesh and hands it to the frame's draw list. Draw validates the indices first, then
 * opens one batch, adds the vertices in screen space and adds the triangles shifted by the batch's
 * first vertex index. A mesh that fails the check is skipped whole.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

bool MeshRenderer::Valid() const {
    if (mesh.triangles.size() % 3 != 0) return false;
    int count = static_cast<int>(mesh.vertices.size());
    for (int i : mesh.triangles)
        if (i < 0 || i >= count) return false;
    return true;
}

void MeshRenderer::Draw(RenderContext& context) {
    if (mesh.triangles.empty()) return;
    if (!Valid()) {
        // Once per renderer: a skeleton rebuilds its mesh every frame.
        if (!reported_) Log::Error("Mesh has bad triangles: {}", gameObject()->name());
        reported_ = true;
        return;
    }
    // Without exactly one coordinate per vertex the mesh is drawn untextured, since the loop below
    // reads uv by vertex index.
    bool textured = texture && mesh.uv.size() == mesh.vertices.size();
    Affine2D toScreen = LocalToScreen(context);
    Color tint = GetColor();
    int base = context.draw.Begin(textured ? texture.get() : nullptr, blendMode());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Color c = i < mesh.colors.size() ? mesh.colors[i] * tint : tint;
        // Mesh v counts up from the bottom and Vertex v down from the top, so 0.25 becomes 0.75.
        Vector2 uv = textured ? Vector2{mesh.uv[i].x, 1.0f - mesh.uv[i].y} : Vector2{};
        context.draw.AddVertex(toScreen.Apply(mesh.vertices[i]), Color32::From(c), uv);
    }
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3)
        context.draw.AddTriangle(base + mesh.triangles[i], base + mesh.triangles[i + 1], base + mesh.triangles[i + 2]);
}

}  // namespace engine
