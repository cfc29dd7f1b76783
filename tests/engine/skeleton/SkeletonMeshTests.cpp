/*
 * Checks the geometry SkeletonMesh builds from a posed Skeleton: vertices with position, colour
 * and uv, triangle indices, and batches that group indices by texture. Small rigs from
 * OneAttachment test one shape at a time by vertex count and area, while the humanoid serves for
 * depth, colour and batching over several slots. Build takes the skeleton and the depth spacing
 * between draw order places, and a repeated call replaces the earlier contents. The mesh keeps the
 * draw order and does not sort by depth.
 */
#include "TestSkeletons.h"

#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::skeleton {
namespace {

using Json = nlohmann::json;

// One bone turned by 90 degrees at (10, 0), one slot showing the given attachment.
std::shared_ptr<const SkeletonData> OneAttachment(const Json& attachment) {
    return SkeletonLoader::FromDocument({{"bones", {{{"name", "b"}, {"x", 10}, {"rotation", 90}}}},
                                         {"slots", {{{"name", "s"}, {"bone", "b"}, {"attachment", "a"}}}},
                                         {"skins", {{"default", {{"s", {{"a", attachment}}}}}}}});
}

float TriangleArea(const SkeletonMesh& mesh, std::size_t first) {
    Vector3 a = mesh.vertices_[mesh.indices_[first]].position, b = mesh.vertices_[mesh.indices_[first + 1]].position,
            c = mesh.vertices_[mesh.indices_[first + 2]].position;
    // The absolute value makes the area independent of winding, so clockwise triangles count the
    // same as the others.
    return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Since areas are added unsigned, triangles that overlap or reach outside the shape raise the sum.
// A fan from corner (0, 6) of the clockwise L would give 4 + 8 + 6 + 18 = 36 instead of 20.
float MeshArea(const SkeletonMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices_.size(); i += 3) area += TriangleArea(mesh, i);
    return area;
}

TEST(SkeletonMesh, EachAttachmentKindBecomesTrianglesCoveringItsArea) {
    struct Case {
        const char* name;
        Json attachment;
        std::size_t vertices, triangles;
        float area;
        std::string texture;
    };
    const float pi = Mathf::PI;
    // Round shapes are measured as the polygons they become. The ellipse has 24 corners and 22
    // triangles, and its area is 24 slices of 0.5 x 10 x 5 x sin(15 degrees), about 155.3, where
    // the true ellipse has 157.1. The capsule is a 20 x 10 box with two half circles of radius 5,
    // cut into 8 slices each: 2 x 9 corners, and 200 + 76.5 of area.
    const std::vector<Case> cases = {
        {"rectangle", {{"type", "rectangle"}, {"width", 4}, {"height", 2}}, 4, 2, 8, ""},
        {"region", {{"type", "region"}, {"path", "fist_01"}, {"width", 4}, {"height", 2}}, 4, 2, 8, "fist_01"},
        {"ellipse", {{"type", "ellipse"}, {"width", 20}, {"height", 10}}, 24, 22,
         0.5f * 24 * 10 * 5 * std::sin(2 * pi / 24), ""},
        {"capsule", {{"type", "capsule"}, {"width", 30}, {"height", 10}}, 18, 16,
         20 * 10 + 16 * 0.5f * 25 * std::sin(pi / 8), ""},
        {"upright capsule", {{"type", "capsule"}, {"width", 10}, {"height", 30}}, 18, 16,
         20 * 10 + 16 * 0.5f * 25 * std::sin(pi / 8), ""},
        // An L: a fan from its first corner would cover area outside it.
        {"concave polygon", {{"type", "polygon"}, {"points", {0, 0, 6, 0, 6, 2, 2, 2, 2, 6, 0, 6}}}, 6, 4, 20, ""},
        {"clockwise concave polygon", {{"type", "polygon"}, {"points", {0, 6, 2, 6, 2, 2, 6, 2, 6, 0, 0, 0}}}, 6, 4, 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = OneAttachment(c.attachment);
        ASSERT_TRUE(data);
        Skeleton skeleton(data);
        SkeletonMesh mesh;
        // Nothing calls UpdateWorldTransform in between, so a newly made Skeleton has to come with
        // its world transforms worked out.
        mesh.Build(skeleton, 0);
        EXPECT_EQ(mesh.vertices_.size(), c.vertices);
        EXPECT_EQ(mesh.indices_.size(), 3 * c.triangles);
        EXPECT_NEAR(MeshArea(mesh), c.area, 1e-2);
        ASSERT_EQ(mesh.batches_.size(), 1u);
        EXPECT_EQ(mesh.batches_[0].texture, c.texture);
        // With a single image the one batch must span the whole index list.
        EXPECT_EQ(mesh.batches_[0].indexCount, mesh.indices_.size());
        for (const auto& v : mesh.vertices_) {
            EXPECT_GE(v.uv.x, 0);
            EXPECT_LE(v.uv.x, 1);
            EXPECT_GE(v.uv.y, 0);
            EXPECT_LE(v.uv.y, 1);
        }
    }
}

TEST(SkeletonMesh, VerticesFollowTheBoneAndTheAttachmentPlacement) {
    auto data = OneAttachment({{"type", "region"}, {"x", 5}, {"width", 4}, {"height", 2}});
    Skeleton skeleton(data);
    SkeletonMesh mesh;
    mesh.Build(skeleton, 0);
    // Bone at (10, 0) turned 90: attachment x runs up. Corner (-2, -1) of the box at x 5 -> bone (3, -1) -> world.
    EXPECT_NEAR(mesh.vertices_[0].position.x, 11, 1e-4);
    EXPECT_NEAR(mesh.vertices_[0].position.y, 3, 1e-4);
    // The lower left corner has v = 1 and the opposite corner has v = 0, so v runs downwards from
    // the top of the image.
    EXPECT_EQ(mesh.vertices_[0].uv, (Vector2{0, 1}));
    EXPECT_EQ(mesh.vertices_[2].uv, (Vector2{1, 0}));
}

TEST(SkeletonMesh, DepthIsDrawOrderPlaceTimesSpacingPlusTheSlotsOffset) {
    Skeleton skeleton(test::Humanoid());
    skeleton.FindSlot("head")->AdditionalZSpacing = 0.5f;
    // Reversing the order shows that depth comes from the place in the draw order and not from the
    // slot's place in the data.
    std::reverse(skeleton.DrawOrder().begin(), skeleton.DrawOrder().end());
    SkeletonMesh mesh;
    mesh.Build(skeleton, -0.1f);
    // Back to front in the reversed order: hitPoint (nothing), hand, armR, legR, head, torso, legL, armL.
    std::vector<float> depths;
    // Slots are written one after another and the vertices of a slot share one depth, so taking
    // the value whenever it changes gives one entry per visible slot.
    for (const auto& v : mesh.vertices_)
        if (depths.empty() || depths.back() != v.position.z) depths.push_back(v.position.z);
    // The hitPoint slot draws nothing but still takes place 0, so the hand starts at place 1 with
    // -0.1. The head is at place 4: 4 x -0.1 + 0.5 = 0.1.
    std::vector<float> expected = {-0.1f, -0.2f, -0.3f, -0.4f + 0.5f, -0.5f, -0.6f, -0.7f};
    ASSERT_EQ(depths.size(), expected.size());
    for (std::size_t i = 0; i < depths.size(); ++i) EXPECT_NEAR(depths[i], expected[i], 1e-6) << i;

    skeleton.FindSlot("head")->AdditionalZSpacing = 0;
    mesh.Build(skeleton, 0);
    // The order is still reversed here, yet with no spacing and no offsets every place gives depth
    // 0.
    for (const auto& v : mesh.vertices_) EXPECT_EQ(v.position.z, 0);
}

TEST(SkeletonMesh, ColoursMultiplyAndInvisibleSlotsAreLeftOut) {
    Skeleton skeleton(test::Humanoid());
    skeleton.color_ = {0.5f, 1, 1, 1};
    // This replaces the slot's setup colour ffe0c0; it is not multiplied with it.
    skeleton.SetSlotColor("torso", {1, 0.5f, 1, 1});
    SkeletonMesh mesh;
    mesh.Build(skeleton, 0);
    std::size_t all = mesh.vertices_.size();
    // The torso polygon is 3060c0 in a slot set to half green: 0x30/255 x 0.5, 0x60/255 x 0.5, 0xc0/255.
    bool found = false;
    // Neither tint touches blue, so the polygon's own blue value serves to pick out the torso
    // vertices.
    for (const auto& v : mesh.vertices_)
        if (std::fabs(v.color.b - 0xc0 / 255.0f) < 1e-4) {
            found = true;
            EXPECT_NEAR(v.color.r, 0x30 / 255.0f * 0.5f, 1e-4);
            EXPECT_NEAR(v.color.g, 0x60 / 255.0f * 0.5f, 1e-4);
        }
    EXPECT_TRUE(found);

    skeleton.SetSlotColor("torso", {1, 1, 1, 0});
    skeleton.SetAttachment("head", "");
    mesh.Build(skeleton, 0);
    // Zero alpha removes the 4 corners of the torso polygon, and the empty attachment removes the
    // head's ellipse.
    EXPECT_EQ(mesh.vertices_.size(), all - 4 - SkeletonMesh::EllipseSegments);
}

TEST(SkeletonMesh, ConsecutiveTrianglesOfOneImageShareABatch) {
    Skeleton skeleton(test::Humanoid());
    // The hand follows armR in the draw order and only the point comes after it, so no shape
    // resumes behind the region and a third batch is not needed.
    skeleton.SetAttachment("hand", "fist");  // a region between shapes
    SkeletonMesh mesh;
    mesh.Build(skeleton, 0);
    ASSERT_EQ(mesh.batches_.size(), 2u);  // shapes up to armR, then the fist
    EXPECT_EQ(mesh.batches_[0].texture, "");
    EXPECT_EQ(mesh.batches_[1].texture, "fist_01");
    EXPECT_EQ(mesh.batches_[1].firstIndex, mesh.batches_[0].indexCount);
    // The region is a quad of two triangles, hence six indices.
    EXPECT_EQ(mesh.batches_[1].indexCount, 6u);
}

}  // namespace
}  // namespace engine::skeleton
