/*
 * Runs skeleton-driven effect components against a small hand-written rig, stepping the engine
 * frame by frame and reading the resulting transforms, slots and object lifetimes. The fixture
 * builds a mirrored, scaled fighter whose animator sits beside its skeleton, and the follow tests
 * reach that skeleton through the animator. The attachment and auto-destroy tests put a separate
 * skeleton on the effect itself. Both kinds share one parsed copy of the rig data, so a change to
 * its bones, slots or durations shifts the expected values in several tests.
 */
#include "support/EngineFixture.h"

#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "skills/SkeletonAttachmentSetup.h"
#include "skills/SkeletonAutoDestroy.h"
#include "skills/SkeletonFollow.h"

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using engine::skeleton::SkeletonAnimation;

// root > hip > torso > (head, arm > hand); slots body, face and glove; "wave" turns the arm, "pop" is a
// one-shot of 0.5 s.
std::shared_ptr<const engine::skeleton::SkeletonData> Rig() {
    // Parsed on the first call and shared by later ones, so the data has to stay const; poses and
    // slot contents belong to the individual SkeletonAnimation.
    static auto data = engine::skeleton::SkeletonLoader::FromJson(R"({
      "bones": [
        {"name": "root"}, {"name": "hip", "parent": "root", "y": 1},
        {"name": "torso", "parent": "hip", "y": 0.5}, {"name": "head", "parent": "torso", "y": 0.6},
        {"name": "arm", "parent": "torso", "x": 0.3}, {"name": "hand", "parent": "arm", "x": 0.4}],
      "slots": [{"name": "body", "bone": "torso", "attachment": "torso"},
                {"name": "face", "bone": "head", "attachment": "face"},
                {"name": "glove", "bone": "hand", "attachment": "glove"}],
      "skins": {"default": {
        "body": {"torso": {"type": "rectangle", "width": 0.4, "height": 0.6},
                 "torso_armor": {"type": "rectangle", "width": 0.5, "height": 0.6}},
        "face": {"face": {"type": "ellipse", "width": 0.3, "height": 0.3},
                 "face_angry": {"type": "ellipse", "width": 0.3, "height": 0.3}},
        "glove": {"glove": {"type": "ellipse", "width": 0.1, "height": 0.1}}}},
      "animations": {
        "wave": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
                                          "hip": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 2}]}}},
        "pop": {"duration": 0.5, "bones": {"head": {"scale": [{"time": 0, "x": 1}, {"time": 0.5, "x": 2}]}}}}
    })");
    return data;
}

// The fighter as the effects see it: something with an animator.
struct FakeFighter : engine::Behaviour {
    Corvane::Anim::CVBaseAnimator* Animator() const { return animator.get(); }
    engine::Ref<Corvane::Anim::CVBaseAnimator> animator;
};

// Initialize comes before the return because callers go straight on to state() or skeleton().
SkeletonAnimation* AddSkeleton(engine::GameObject* object) {
    auto* animation = object->AddComponent<SkeletonAnimation>();
    animation->Initialize(Rig());
    return animation;
}

class SkeletonEffectsTest : public testsupport::EngineFixture {
protected:
    SkeletonEffectsTest() {
        engine::GameObject* root = engine::CreateGameObject("Fighter");
        root->transform()->SetLocalPosition({10, 5, 0});
        fighter = root->AddComponent<FakeFighter>();
        engine::GameObject* body = engine::CreateGameObject("BODY", root->transform());
        // The negative x scale mirrors the skeleton and doubles it, so a follower that ignored the
        // parent transforms would miss. In the setup pose the hand is at (0.7, 1.5) in skeleton
        // space, which becomes (10 - 1.4, 5 + 3) = (8.6, 8) in the world.
        body->transform()->SetLocalScale({-2, 2, 1});
        engine::GameObject* skin = engine::CreateGameObject("Skeleton", body->transform());
        skeleton = AddSkeleton(skin);
        fighter->animator = skin->AddComponent<Corvane::Anim::CVSkeletonAnimator>();
    }

    // Computes the expected position straight from the pose, independently of the follower. The
    // name must exist in the rig, as the found bone is dereferenced at once.
    Vector3 BoneWorld(const char* bone) const {
        return skeleton->transform()->TransformPoint(skeleton->skeleton()->FindBone(bone)->WorldPosition());
    }

    FakeFighter* fighter = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonEffectsTest, FollowReachesTheBoneAtTheEndOfItsPath) {
    struct Case {
        std::vector<std::string> path;
        const char* bone;  // null: the effect stays where it was spawned
    };
    // A path may skip bones, as hip to hand does, but each name must lie below the one before:
    // head is not under arm. A path whose last name is missing does not fall back to the part that
    // matched.
    const Case cases[] = {
        {{"head"}, "head"},
        {{"torso", "head"}, "head"},
        {{"hip", "hand"}, "hand"},
        {{"arm", "head"}, nullptr},
        {{"torso", "tail"}, nullptr},
        {{}, nullptr},
    };
    // Wave moves the hip and with it every bone followed here, so a position copied only once
    // would not pass. It keeps running from case to case.
    skeleton->state()->SetAnimation(0, "wave", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bone ? c.bone : "stays");
        engine::GameObject* effect = engine::CreateGameObject("Prepare");
        effect->transform()->SetPosition({50, 50, 0});
        effect->transform()->SetLocalScale({20, 20, 1});
        effect->transform()->SetRotation(30);
        auto* follow = effect->AddComponent<SkeletonFollow>();
        follow->FollowBoneName = c.path;
        follow->Init(fighter);
        // Expected for the unresolved paths too: the skeleton is found even when the bone is not.
        EXPECT_EQ(follow->skeletonAnimation(), skeleton);
        Vector3 scale = effect->transform()->lossyScale();
        // Attaching must keep the world size despite the parent's scale of 2; the sign of x is
        // left open because that parent is mirrored.
        EXPECT_NEAR(std::fabs(scale.x), 20, 1e-4f);
        EXPECT_NEAR(scale.y, 20, 1e-4f);
        Tick(20);
        if (!c.bone) {
            EXPECT_EQ(effect->transform()->parent(), nullptr);
            EXPECT_EQ(effect->transform()->position(), Vector3(50, 50, 0));
            continue;
        }
        ASSERT_NE(effect->transform()->parent(), nullptr);
        EXPECT_EQ(effect->transform()->parent()->gameObject()->name(), c.bone);
        Vector3 at = effect->transform()->position();
        // Read in the same frame as the effect, so following one frame late would show: the hip
        // covers 2 units in a second, about 0.033 a frame, doubled to 0.067 by the body's scale.
        Vector3 bone = BoneWorld(c.bone);
        EXPECT_NEAR(at.x, bone.x, 1e-3f);
        EXPECT_NEAR(at.y, bone.y, 1e-3f);
    }
    // Effects on one bone share its object.
    int heads = 0;
    for (engine::Transform* child : skeleton->transform()->children()) heads += child->gameObject()->name() == "head";
    EXPECT_EQ(heads, 1);
}

TEST_F(SkeletonEffectsTest, FollowWithoutASkeletonAnimatorChangesNothing) {
    auto* follow = engine::CreateGameObject("Prepare")->AddComponent<SkeletonFollow>();
    follow->FollowBoneName = {"head"};
    // Replaces the fixture's animator with one that has no skeleton, although the skeleton itself
    // is still in the scene.
    fighter->animator = engine::CreateGameObject("Plain")->AddComponent<Corvane::Anim::CVBaseAnimator>();
    follow->Init(fighter);
    follow->Init(static_cast<FakeFighter*>(nullptr));
    EXPECT_EQ(follow->transform()->parent(), nullptr);
    EXPECT_EQ(follow->skeletonAnimation(), nullptr);
}

TEST_F(SkeletonEffectsTest, AttachmentSetupClearsThenShowsEachThreePartEntry) {
    struct Case {
        std::vector<std::string> configs;
        const char *body, *face, *glove;  // "" for an empty slot
    };
    // Setup attachments disappear even with no entries. The first part of an entry is not matched
    // against anything, a fourth is ignored, two parts are too few, and an unknown slot or
    // attachment leaves the slots empty.
    const Case cases[] = {
        {{}, "", "", ""},
        {{"look/body/torso_armor"}, "torso_armor", "", ""},
        {{"a/face/face_angry", "b/glove/glove"}, "", "face_angry", "glove"},
        {{"body/torso"}, "", "", ""},
        {{"a/body/torso/extra"}, "torso", "", ""},
        {{"a/wing/feather", "a/body/cape"}, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configs.empty() ? "none" : c.configs.front());
        engine::GameObject* effect = engine::CreateGameObject("EffectSkeleton");
        SkeletonAnimation* animation = AddSkeleton(effect);
        effect->AddComponent<SkeletonAttachmentSetup>()->AttachmentConfigs = c.configs;
        // The entries are assigned after the component was added, so they take effect during this
        // frame.
        Tick();
        auto shown = [&](const char* slot) {
            const auto* a = animation->skeleton()->FindSlot(slot)->attachment;
            return a ? a->name : std::string();
        };
        EXPECT_EQ(shown("body"), c.body);
        EXPECT_EQ(shown("face"), c.face);
        EXPECT_EQ(shown("glove"), c.glove);
    }
}

TEST_F(SkeletonEffectsTest, SkeletonAutoDestroyGoesAtTheFirstCompletion) {
    engine::GameObject* effect = engine::CreateGameObject("Burst");
    // Track 1 shows that completion counts on a track other than the first.
    AddSkeleton(effect)->state()->SetAnimation(1, "pop", false);
    effect->AddComponent<SkeletonAutoDestroy>();
    engine::Ref<engine::GameObject> alive(effect);
    // At 60 frames a second the 0.5 s animation lasts 30 frames: 29 stop just short of its end,
    // and two more pass it.
    Tick(29);
    EXPECT_TRUE(alive) << "before the end of the animation";
    Tick(2);
    EXPECT_FALSE(alive);
}

}  // namespace
