#pragma once
// Draws triangles given in local space with per-vertex colours and texture coordinates (skeletons build
// theirs each frame). Colours multiply the renderer colour; texture coordinates run from the texture's
// bottom-left (0, 0) to its top-right (1, 1).

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

struct Mesh {
    std::vector<Vector2> vertices;
    std::vector<Color> colors;      // empty: all white
    std::vector<Vector2> uv;        // used with a texture, one per vertex
    std::vector<int> triangles;     // three vertex indices per triangle
    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
};

class MeshRenderer : public Renderer {
public:
    Mesh mesh_;
    std::shared_ptr<const Texture> texture_;  // none: plain vertex colours

    void Draw(RenderContext& context) override;

private:
    bool Valid() const;
    bool reported_ = false;
};

}  // namespace engine
