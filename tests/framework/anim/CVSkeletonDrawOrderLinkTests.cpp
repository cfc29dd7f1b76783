#include "AnimTestRig.h"
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "framework/anim/CVSkeletonDrawOrderLink.h"

#include <gtest/gtest.h>

namespace Corvane::Anim {
namespace {

using engine::skeleton::SkeletonAnimation;

// An outfit skeleton with two of the small rig's slot names, in the other order, and one of its own.
std::shared_ptr<const engine::skeleton::SkeletonData> Outfit() {
    return engine::skeleton::SkeletonLoader::FromJson(R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "hand", "bone": "root", "attachment": "glove" },
             { "name": "cape", "bone": "root", "attachment": "cape" },
             { "name": "body", "bone": "root", "attachment": "vest" } ],
  "skins": { "default": {
      "hand": { "glove": { "type": "rectangle", "width": 1, "height": 1 } },
      "cape": { "cape": { "type": "rectangle", "width": 1, "height": 1 } },
      "body": { "vest": { "type": "rectangle", "width": 1, "height": 1 } } } }
})");
}

class CVSkeletonDrawOrderLinkTest : public testsupport::EngineFixture {
protected:
    CVSkeletonDrawOrderLinkTest() {
        leader = engine::CreateGameObject("leader")->AddComponent<SkeletonAnimation>();
        leader->Initialize(test::SmallRig());
        link = leader->gameObject()->AddComponent<CVSkeletonDrawOrderLink>();
        outfit = engine::CreateGameObject("outfit")->AddComponent<SkeletonAnimation>();
        outfit->Initialize(Outfit());
    }

    float Offset(const char* slot) const { return outfit->skeleton()->FindSlot(slot)->AdditionalZSpacing; }

    SkeletonAnimation* leader = nullptr;
    SkeletonAnimation* outfit = nullptr;
    CVSkeletonDrawOrderLink* link = nullptr;
};

TEST_F(CVSkeletonDrawOrderLinkTest, LinkedSlotsTakeTheDepthOfTheirNamesakes) {
    EXPECT_FLOAT_EQ(link->ZSpacing, -0.05f);
    Tick();
    EXPECT_EQ(Offset("hand"), 0);  // no links yet

    link->LinkTo({outfit, nullptr});
    Tick();
    EXPECT_FLOAT_EQ(Offset("body"), 0);      // place 0 in body, hand, badge
    EXPECT_FLOAT_EQ(Offset("hand"), -0.05f);  // place 1
    EXPECT_EQ(Offset("cape"), 0);            // no namesake

    leader->state()->SetAnimation(0, "wave", false);
    Tick(2, 0.25f);  // wave reorders to hand, badge, body
    EXPECT_FLOAT_EQ(Offset("hand"), 0);
    EXPECT_FLOAT_EQ(Offset("body"), -0.1f);

    // With the leader meshed at the same spacing, the outfit's body lands at the leader's body depth.
    engine::skeleton::SkeletonMesh leaderMesh, outfitMesh;
    leaderMesh.Build(*leader->skeleton(), link->ZSpacing);
    outfitMesh.Build(*outfit->skeleton(), 0);
    // Both bodies are the last drawn of their skeletons.
    EXPECT_FLOAT_EQ(outfitMesh.vertices_.back().position.z, leaderMesh.vertices_.back().position.z);
}

TEST_F(CVSkeletonDrawOrderLinkTest, ADestroyedLinkedSkeletonIsSkipped) {
    link->LinkTo({outfit});
    app->DestroyImmediate(outfit->gameObject());
    Tick(2);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Corvane::Anim
