/*
 * Gathers triangles that share a texture, blend and clip, and flushes before any of these changes,
 * so each batch is drawn with the state it was added under.
 */
#include "engine/render/DrawList.h"

#include "engine/render/RenderBackend.h"

namespace engine {

int DrawList::Begin(const Texture* texture, BlendMode blend) {
    if (!indices_.empty() && (texture != texture_ || blend != blend_)) Flush();
    texture_ = texture;
    blend_ = blend;
    return static_cast<int>(vertices_.size());
}

void DrawList::AddQuad(const Vector2 (&corners)[4], Color32 color, const Vector2 (&uvs)[4]) {
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
    // The two triangles share the diagonal from corner 0 to corner 2: base 4 gives 4, 5, 6 and 4,
    // 6, 7.
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void DrawList::AddQuad(const Vector2 (&corners)[4], Color32 color) {
    static constexpr Vector2 kNoUv[4] = {};
    AddQuad(corners, color, kNoUv);
}

void DrawList::SetClip(const std::optional<PixelRect>& clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
    backend_->SetClipRect(clip_);
}

void DrawList::Flush() {
    if (!indices_.empty()) {
        backend_->DrawTriangles(texture_, blend_, vertices_, indices_);
        trianglesDrawn_ += indices_.size() / 3;
    }
    // Vertices restart at zero, so indices obtained before a flush must not be used after it.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
