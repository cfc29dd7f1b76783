/*
 * Keyed timelines are sampled at chosen times, and the results are compared with values worked out
 * by hand. Bone samples are optional, empty before the first key, while attachment and draw order
 * samples point at the key in force, null before the first. A key's curve shapes the stretch from
 * that key to the next.
 */
#include "engine/skeleton/Animation.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine::skeleton {
namespace {

Curve Bezier(float cx1, float cy1, float cx2, float cy2) { return {Curve::Type::Bezier, cx1, cy1, cx2, cy2}; }

struct SampleCase {
    const char* name;
    Curve curve;
    float time;
    std::optional<float> expected;
};

// Keys: 10 at t = 1 (with the case's curve), 30 at t = 3, -5 at t = 4.
TEST(AnimationTimeline, SamplesBetweenAndAroundKeys) {
    const std::vector<SampleCase> cases = {
        {"before the first key", {}, 0.5f, std::nullopt},
        {"on the first key", {}, 1, 10},
        {"linear midway", {}, 2, 20},
        {"linear quarter", {}, 1.5f, 15},
        {"on a later key", {}, 3, 30},
        {"next segment has its own curve", {Curve::Type::Stepped}, 3.5f, 12.5f},
        {"after the last key", {}, 9, -5},
        {"stepped holds", {Curve::Type::Stepped}, 2.999f, 10},
        {"stepped switches at the key", {Curve::Type::Stepped}, 3, 30},
        {"bezier straight line", Bezier(1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f), 1.5f, 15},
        {"bezier ease in is slow early", Bezier(0.5f, 0, 1, 1), 1.5f, 11.508f},
        {"bezier symmetric midpoint", Bezier(0.42f, 0, 0.58f, 1), 2, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first key takes the case's curve; the second is linear, so 3.5 gives (30 - 5) /
        // 2 = 12.5 even when the first is stepped.
        BoneTimeline timeline{BoneTimeline::Kind::Rotate, 0, {{1, 10, 0, c.curve}, {3, 30, 0, {}}, {4, -5, 0, {}}}};
        auto value = Sample(timeline, c.time);
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (c.expected) {
            // For the ease-in case, time 1.5 is a quarter of the way. The curve's x reaches 0.25
            // where its y is about 0.0754, giving 10 + 20 x 0.0754 = 11.508.
            EXPECT_NEAR(value->x, *c.expected, 0.02f);
        }
    }
}

TEST(AnimationTimeline, ColourAttachmentAndDrawOrderKeys) {
    ColorTimeline colours{0, {{0, {1, 0, 0, 1}, {}}, {2, {0, 0, 1, 0}, {}}}};
    EXPECT_EQ(*Sample(colours, 1), (Color{0.5f, 0, 0.5f, 0.5f}));

    AttachmentTimeline attachments{0, {{1, "a"}, {2, ""}}};
    EXPECT_EQ(Sample(attachments, 0.5f), nullptr);
    EXPECT_EQ(Sample(attachments, 1.5f)->name, "a");
    EXPECT_EQ(Sample(attachments, 2)->name, "");

    std::vector<DrawOrderKey> order{{0, {1, 0}}, {1, {}}};
    EXPECT_EQ(Sample(order, 0.5f)->order, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Sample(order, 1)->order.empty());
}

}  // namespace
}  // namespace engine::skeleton
