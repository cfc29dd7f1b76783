#pragma once
// Draws the posed skeleton of the SkeletonAnimation on the same object: the mesh is rebuilt from the pose at
// the first draw of each frame (other cameras reuse it) and drawn under the object's world transform, so a
// negative scale mirrors it. Slot colours are multiplied by the renderer colour; untextured shapes draw plain
// colours, regions the image their path names (the placeholder checker when it does not load).
//
// Depth and order. A slot's depth is zSpacing x (its place in the draw order) + its AdditionalZSpacing.
// Within the skeleton, slots are drawn from the highest depth to the lowest (lower depth in front, as with
// renderers); slots of equal depth keep the draw order, so with zSpacing 0 and no extra offsets the draw order
// alone decides. Against other renderers the whole skeleton sorts as one renderer (sorting layer, order, then
// its object's world z): slot depths never interleave two renderers.

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::skeleton {

class SkeletonRenderer : public Renderer {
public:
    void Draw(RenderContext& context) override;

    // The mesh of the last frame drawn, in the object's local space.
    const SkeletonMesh& mesh() const { return mesh_; }

private:
    // Consecutive triangles of one depth and one image, with the vertex range they use.
    struct Run {
        float z;
        std::size_t place;  // keeps equal depths in draw order
        const Texture* texture;
        std::size_t firstIndex, indexCount;
        std::uint32_t firstVertex, lastVertex;
    };

    SkeletonAnimation* Animation();
    void Rebuild(const Skeleton& skeleton, float zSpacing);
    void AddRuns(const SkeletonMeshBatch& batch);
    const Texture* TextureFor(const std::string& path);

    Ref<SkeletonAnimation> animation_;
    std::int64_t builtFrame_ = -1;
    SkeletonMesh mesh_;
    std::vector<Run> runs_;
    std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> textures_;
};

}  // namespace engine::skeleton
