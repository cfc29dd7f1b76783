#pragma once
// Collects the frame's triangles in screen pixels and hands them to the backend in as few calls as the
// texture and blend changes allow, keeping draw order.

#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class RenderBackend;
class Texture;

// Texture coordinates of a whole texture for a quad given bottom-left, bottom-right, top-right, top-left.
inline constexpr Vector2 kWholeTextureUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

class DrawList {
public:
    explicit DrawList(RenderBackend& backend) : backend_(&backend) {}

    // Starts triangles with this texture and blend (flushing what came before if those differ) and returns
    // the index the next added vertex gets.
    int Begin(const Texture* texture, BlendMode blend);
    void AddVertex(Vector2 position, Color32 color, Vector2 uv = {}) { vertices_.push_back({position, color, uv}); }
    // A triangle whose three corners are fully transparent changes no pixel in either blend: it is dropped.
    void AddTriangle(int a, int b, int c) {
        if (IsInvisible(a) && IsInvisible(b) && IsInvisible(c)) return;
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // A quad of four corners given in order around it.
    void AddQuad(const Vector2 (&corners)[4], Color32 color, const Vector2 (&uvs)[4]);
    void AddQuad(const Vector2 (&corners)[4], Color32 color);
    // Limits the triangles added from now on to the rectangle (empty: no limit), flushing what came before.
    void SetClip(const std::optional<PixelRect>& clip);
    void Flush();

    std::size_t trianglesDrawn() const { return trianglesDrawn_; }

private:
    bool IsInvisible(int vertex) const {
        auto i = static_cast<std::size_t>(vertex);
        return vertex >= 0 && i < vertices_.size() && vertices_[i].color.a == 0;
    }

    RenderBackend* backend_;
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    std::optional<PixelRect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t trianglesDrawn_ = 0;
};

}  // namespace engine
