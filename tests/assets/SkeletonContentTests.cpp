// The shipped skeletons, loaded the way the game loads them.

#include "support/EngineFixture.h"

#include "BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "framework/anim/SkeletonAssetLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Corvane::Anim::SkeletonAssetLoader;
using namespace engine::skeleton;

std::shared_ptr<const SkeletonData> Fighter() { return SkeletonAssetLoader::Load("Skeletons/Fighter"); }

// The fighter rig's builds: the same bones, slots, attachment names and animations in other proportions.
const std::vector<std::string> kFighterBuilds = {"Fighter", "FighterHeavy", "FighterSlim"};

std::shared_ptr<const SkeletonData> Build(const std::string& name) { return SkeletonAssetLoader::Load("Skeletons/" + name); }

// The names the fighter states play.
const std::vector<std::string> kStateAnimations = {
    "idle", "guard", "counter", "counter_prepare", "charge", "run", "run_back", "jump_female", "jump_male",
    "jump_up", "jump_down", "basic_attack_01", "basic_attack_02", "basic_attack_03", "basic_attack_04",
    "basic_attack_05", "super_atk_run", "basic_attack_throw_01", "basic_attack_throw_02", "basic_attack_throw_03",
    "basic_attack_throw_04", "basic_attack_throw_05", "hit_01", "hit_02", "hit_03", "hit_04", "hit_knock", "die",
    "stun", "teleport_in", "skill_ultimate_vanish_phase_01", "teleport_out", "ultimate_skill_start"};

// The names the special moves are given in the fighter definitions.
const std::vector<std::string> kMoveAnimations = {
    "ultimate_skill_ball", "skill_prepare", "skill_dash", "skill_strike", "skill_strike_final",
    "skill_catch_prepare", "skill_catch_pull", "skill_teleport_strike_01", "skill_teleport_strike_02",
    "skill_teleport_strike_03", "skill_throw_snow_01", "skill_throw_snow_02"};

// Every event arms the attack box, so only these blows carry one, at their impact.
const std::set<std::string> kAttacks = {"basic_attack_01", "basic_attack_02", "basic_attack_03", "basic_attack_04",
                                        "basic_attack_05", "counter"};

// Each name must exist in every fighter build, because the looping test reads the duration
// straight from the lookup result. The strike, hit and death animations are left out since nothing
// requires them to return to their first pose.
const std::vector<std::string> kLooping = {"idle", "counter_prepare", "charge", "run", "run_back", "stun",
                                           "skill_dash", "skill_catch_pull", "skill_throw_snow_02"};

// What a fighter definition lists to show the plain look (the set-up clears every slot first).
const std::vector<std::string> kPlainLook = {
    "f/arm_back_upper/arm_upper", "f/arm_back_lower/arm_lower", "f/fist_back/fist", "f/leg_back_thigh/thigh",
    "f/leg_back_shin/shin", "f/foot_back/foot", "f/torso/torso", "f/belt/belt", "f/head/head", "f/eyes/eyes",
    "f/hair/hair_short", "f/leg_front_thigh/thigh", "f/leg_front_shin/shin", "f/foot_front/foot",
    "f/arm_front_upper/arm_upper", "f/arm_front_lower/arm_lower", "f/fist_front/fist"};

// Poses a new skeleton with a new animation state, so nothing from an earlier animation is mixed
// in and the result depends on the arguments alone. The track does not loop: at a time equal to
// the duration it holds the last frame, where a looping track could wrap round to the first and
// make the start and end comparison meaningless.
Skeleton PosedAt(const std::shared_ptr<const SkeletonData>& data, const std::string& animation, float time) {
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, animation, false);
    state.Update(time);
    // Apply writes the pose into the bones' local values, and the world transforms are derived
    // from those afterwards. Reach and the looping test read world values, so without the last
    // step they would see the pose from before the animation.
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    return skeleton;
}

// The reach of the farthest hit point ahead of the fighter, as the attack box measures it.
float Reach(const Skeleton& skeleton) {
    // A skeleton without a matching hit point returns this sentinel, which fails the 0.5 minimum
    // in the impact test instead of passing as a short reach.
    float best = -1e9f;
    for (std::size_t s = 0; s < skeleton.Slots().size(); ++s) {
        // The lookup goes by slot and name, not by what the slot shows at the moment, so hit
        // points count whether or not the current look displays them. Slots without such an
        // attachment, or with one that is not a point, are skipped.
        const Attachment* a = skeleton.GetAttachment(static_cast<int>(s), "GameHitPoint");
        if (!a || !a->As<PointAttachment>()) continue;
        const Bone& bone = skeleton.Bones()[static_cast<std::size_t>(skeleton.Slots()[s].bone)];
        // The point is placed relative to its bone, so both transforms are combined before
        // comparing. Only x counts, which makes positive x the direction of the blow.
        best = std::max(best, WorldTransformOf(bone, *a->As<PointAttachment>()).position.x);
    }
    return best;
}

class SkeletonContent : public testsupport::EngineFixture {};

// The loaded asset must equal what its JSON source gives, so an edit to the text that was not
// carried into the shipped binary fails here.
TEST_F(SkeletonContent, ShippedBinariesAreTheirTextDocuments) {
    for (const char* name : {"Fighter", "FighterHeavy", "FighterSlim", "EffectKiBall", "EffectImpact", "EffectSnowball"}) {
        SCOPED_TRACE(name);
        auto shipped = SkeletonAssetLoader::Load(std::string("Skeletons/") + name);
        // The text is read by its file path in the asset folder, apart from the resource path used
        // for the shipped form, so the two sides of the comparison come from separate sources.
        auto text = engine::Resources::ReadText(std::filesystem::path(engine::build::kAssetDir) / "Skeletons" /
                                                (std::string(name) + ".json"));
        ASSERT_TRUE(shipped);
        ASSERT_TRUE(text);
        // Both sides need the same scale. With another value here, lengths would differ and the
        // comparison would fail for documents that do match.
        auto fromText = SkeletonLoader::FromJson(*text, SkeletonAssetLoader::DefaultScale);
        ASSERT_TRUE(fromText);
        EXPECT_EQ(*shipped, *fromText);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonContent, FighterHasEveryAnimationTheStatesAndMovesPlay) {
    for (const auto& build : kFighterBuilds) {
        auto data = Build(build);
        ASSERT_TRUE(data) << build;
        for (const auto& list : {kStateAnimations, kMoveAnimations})
            for (const auto& name : list) {
                const Animation* a = data->FindAnimation(name);
                ASSERT_TRUE(a) << build << " " << name;
                // A duration of zero would mean a single still pose: the name would be found, but
                // a state playing it would have nothing to run through.
                EXPECT_GT(a->duration, 0) << name;
            }
    }
}

TEST_F(SkeletonContent, EventsComeOnlyAtTheImpactOfAttacks) {
    for (const auto& build : kFighterBuilds) {
        SCOPED_TRACE(build);
        auto data = Build(build);
        ASSERT_TRUE(data);
        // The loop runs over the animations in the data, not over kAttacks, so a stray event on
        // any other animation is caught too. An attack missing from the data would go unnoticed
        // here, but the names in kAttacks are also in kStateAnimations, which the test above looks
        // up.
        for (const Animation& a : data->animations) {
            SCOPED_TRACE(a.name);
            if (!kAttacks.count(a.name)) {
                EXPECT_TRUE(a.events.empty());
                continue;
            }
            // Stops the test unless there is exactly one event, since the next line reads the
            // first element.
            ASSERT_EQ(a.events.size(), 1u);
            float impact = a.events[0].time;
            EXPECT_GT(impact, 0);
            EXPECT_LT(impact, a.duration);
            // At the impact (and one frame before, when the hit points were last placed) the blow reaches out
            // past the stance it started from.
            float stance = Reach(PosedAt(data, a.name, 0));
            for (float t : {impact, impact - 1 / 60.0f}) {
                float reach = Reach(PosedAt(data, a.name, t));
                // Two separate limits: the blow must be far enough out, and it must have moved
                // there. With a stance reach of 0.45, a reach of 0.52 passes the first check but
                // fails the second, which asks for more than 0.55.
                EXPECT_GT(reach, 0.5f) << t;
                EXPECT_GT(reach, stance + 0.1f) << t;
            }
        }
    }
}

// A loop whose last pose differs from its first would jump visibly each time it starts again.
TEST_F(SkeletonContent, LoopingAnimationsEndInTheirStartingPose) {
    for (const auto& build : kFighterBuilds) {
        for (const auto& name : kLooping) {
            SCOPED_TRACE(build + " " + name);
            auto data = Build(build);
            ASSERT_TRUE(data);
            float duration = data->FindAnimation(name)->duration;
            Skeleton start = PosedAt(data, name, 0), end = PosedAt(data, name, duration);
            // Both skeletons come from the same data, so equal indices mean the same bone. World
            // positions include the rotations of the parents, so a parent turned differently at
            // the end shows up as displaced children.
            for (std::size_t b = 0; b < start.Bones().size(); ++b) {
                EXPECT_NEAR(start.Bones()[b].worldX, end.Bones()[b].worldX, 1e-4) << start.Bones()[b].data->name;
                EXPECT_NEAR(start.Bones()[b].worldY, end.Bones()[b].worldY, 1e-4) << start.Bones()[b].data->name;
            }
        }
    }
}

// The lowest point of the plain look in a pose: where the fighter meets the ground.
float LowestPoint(const std::shared_ptr<const SkeletonData>& data, const std::string& animation, float time) {
    // SetupAttachments works on a game object, so this needs a real instance rather than the bare
    // skeleton PosedAt builds. The pose still comes from a separate animation state, which puts it
    // at exactly the requested time without ticking the component.
    engine::GameObject* o = engine::CreateGameObject("instance");
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->Initialize(data);
    Corvane::Anim::CVSkeletonAnimator::SetupAttachments(o, kPlainLook);
    Skeleton& sk = *s->skeleton();
    AnimationState state(data);
    state.SetAnimation(0, animation, false);
    state.Update(time);
    state.Apply(sk);
    sk.UpdateWorldTransform();
    SkeletonMesh mesh;
    mesh.Build(sk, 0);
    float lowest = 1e9f;
    // Measures the drawn mesh and not the bones, because a build with thicker feet can reach lower
    // on the same bone positions.
    for (const auto& v : mesh.vertices_) lowest = std::min(lowest, v.position.y);
    return lowest;
}

// The physics capsule stands every build on the same ground line, so each must touch it where the plain
// one does: standing, guarding, crouching and lying down.
TEST_F(SkeletonContent, EveryBuildStandsOnTheGroundLineOfThePlainRig) {
    struct Pose {
        const char* animation;
        float time;
        float tolerance;  // skeleton units
    };
    // Idle is sampled twice so that its body movement is compared as well as its first frame. The
    // crouching and lying poses get a little more room: a build 0.025 units off the plain rig
    // passes there but fails while standing.
    const std::vector<Pose> poses = {{"idle", 0, 0.02f}, {"idle", 0.5f, 0.02f}, {"guard", 0.6f, 0.02f},
                                     {"skill_prepare", 0.4f, 0.03f}, {"die", 0.7f, 0.03f}};
    auto plain = Fighter();
    ASSERT_TRUE(plain);
    for (const auto& build : {"FighterHeavy", "FighterSlim"}) {
        auto data = Build(build);
        ASSERT_TRUE(data) << build;
        for (const Pose& p : poses)
            EXPECT_NEAR(LowestPoint(data, p.animation, p.time), LowestPoint(plain, p.animation, p.time), p.tolerance)
                << build << " " << p.animation << " " << p.time;
    }
}

TEST_F(SkeletonContent, HitPointsAndTheShadowBecomeFollowerObjects) {
    auto* s = engine::CreateGameObject("instance")->AddComponent<SkeletonAnimation>();
    s->Initialize(Fighter());
    ASSERT_TRUE(s->valid());
    EXPECT_EQ(BoneFollower::CreatePointFollowers(*s, "GameHitPoint").size(), 3u);
    // The name must match the attachment name stored in the skeleton exactly, including its
    // spelling.
    EXPECT_EQ(BoneFollower::CreatePointFollowers(*s, "GameWeapontHitPoint").size(), 1u);
    BoneFollower* shadow = BoneFollower::Create(*s, "SHADOW", "SHADOW");
    // The jump moves the body while the shadow has to stay put, so a follower attached to a moving
    // bone would leave the origin within these ticks.
    s->state()->SetAnimation(0, "jump_up", false);
    Tick(3);
    EXPECT_EQ(shadow->transform()->position(), (engine::Vector3{0, 0, 0}));  // stays on the ground line
    EXPECT_EQ(s->transform()->Find("SHADOW"), shadow->transform());
}

TEST_F(SkeletonContent, LooksAndPowerLevelsAreSetUpFromAttachmentConfigs) {
    engine::GameObject* o = engine::CreateGameObject("instance");
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->Initialize(Fighter());
    ASSERT_TRUE(s->valid());
    Skeleton& sk = *s->skeleton();
    SkeletonMesh mesh;
    // Sums the triangle areas of the mesh drawn for a skin. The skin is set before the
    // attachments, so that the attachment names are resolved against the new skin and not the
    // previous one.
    auto areaOfLook = [&](const char* skin) {
        sk.SetSkin(skin);
        Corvane::Anim::CVSkeletonAnimator::SetupAttachments(o, kPlainLook);
        sk.UpdateWorldTransform();
        mesh.Build(sk, 0);
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices_.size(); i += 3) {
            auto p = [&](std::size_t k) { return mesh.vertices_[mesh.indices_[i + k]].position; };
            // Half the absolute cross product of two edges. For (0,0), (2,0), (0,3) it is |2*3 -
            // 0*0| / 2 = 3. Without fabs, triangles wound the other way would subtract from the
            // sum.
            area += 0.5f * std::fabs((p(1).x - p(0).x) * (p(2).y - p(0).y) - (p(1).y - p(0).y) * (p(2).x - p(0).x));
        }
        return area;
    };
    // These run from left to right, so the heavy skin stays active for the rest of the test.
    float slim = areaOfLook("slim"), plain = areaOfLook("default"), heavy = areaOfLook("heavy");
    EXPECT_LT(slim, plain);
    EXPECT_LT(plain, heavy);
    EXPECT_EQ(sk.FindSlot("aura")->attachment, nullptr);

    // The extras come after the plain look and name some of its slots again. The later entry must
    // win: the hair slot is given hair_short first and has to end up with hair_spiky_gold.
    std::vector<std::string> powered = kPlainLook;
    for (const char* extra : {"f/hair/hair_spiky_gold", "f/aura/aura_2", "f/eyes/eyes_glow", "f/belt/belt_gold",
                              "f/weapon/sword", "f/headband/headband_red", "f/hair_back/hair_long_back"})
        powered.push_back(extra);
    Corvane::Anim::CVSkeletonAnimator::SetupAttachments(o, powered);
    EXPECT_EQ(sk.FindSlot("hair")->attachment->name, "hair_spiky_gold");
    EXPECT_EQ(sk.FindSlot("aura")->attachment->name, "aura_2");
    EXPECT_EQ(sk.FindSlot("weapon")->attachment->name, "sword");
    EXPECT_TRUE(errors.empty());

    // The other skins only restyle attachments the default skin has.
    for (const Skin& skin : sk.Data().skins)
        for (std::size_t slot = 0; slot < skin.slots.size(); ++slot)
            for (const auto& [name, attachment] : skin.slots[slot])
                EXPECT_TRUE(sk.Data().DefaultSkin()->Find(static_cast<int>(slot), name)) << skin.name << " " << name;
}

TEST_F(SkeletonContent, EffectSkeletonsHaveTheirAnimations) {
    auto ball = SkeletonAssetLoader::Load("Skeletons/EffectKiBall");
    auto impact = SkeletonAssetLoader::Load("Skeletons/EffectImpact");
    ASSERT_TRUE(ball);
    ASSERT_TRUE(impact);
    // The ball's three phases are looked up by these exact names, and the message tells which one
    // is missing.
    for (const char* name : {"start", "loop", "finish"}) EXPECT_TRUE(ball->FindAnimation(name)) << name;
    EXPECT_TRUE(impact->FindAnimation("burst"));
}

}  // namespace
