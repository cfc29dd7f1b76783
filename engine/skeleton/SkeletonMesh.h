#pragma once
// Turns a posed skeleton into triangles for a mesh renderer: positions in the skeleton's space with a depth
// per slot, colours and texture coordinates, back to front in draw order.

#include "engine/core/Math.h"
#include "engine/skeleton/Skeleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::skeleton {

struct SkeletonVertex {
    Vector3 position;
    Color color;
    Vector2 uv;  // (0, 0) top left of the shape's box or the region's image
};

// Consecutive triangles that share one image: the region's path, or empty for untextured shapes.
struct SkeletonMeshBatch {
    std::string texture;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

class SkeletonMesh {
public:
    static constexpr int EllipseSegments = 24;
    static constexpr int CapSegments = 8;  // per rounded end of a capsule

    // Rebuilds from the skeleton's current pose (world transforms must be up to date). Every vertex of a slot
    // gets z = zSpacing x (the slot's place in the draw order) + the slot's AdditionalZSpacing.
    // Empty slots, points and fully transparent slots add nothing.
    void Build(const Skeleton& skeleton, float zSpacing);

    std::vector<SkeletonVertex> vertices_;
    std::vector<std::uint32_t> indices_;  // three per triangle
    std::vector<SkeletonMeshBatch> batches_;

private:
    void AddShape(const Bone& bone, const ShapeAttachment& shape, Color tint, float z);
    void AddRegion(const Bone& bone, const RegionAttachment& region, Color tint, float z);
    // Outline points (attachment space) -> vertices; `convex` outlines are fanned, others ear-clipped.
    void AddOutline(const Bone& bone, const AttachmentTransform& local, Color color, float z, bool convex,
                    const std::string& texture);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const std::string& texture);

    std::vector<Vector2> outline_;  // scratch, kept to avoid allocation per frame
    std::vector<Vector2> uvs_;
    std::vector<std::uint32_t> ring_;
};

}  // namespace engine::skeleton
