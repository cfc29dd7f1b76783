// The fighter's skeleton: built from its definition's skeleton under "BODY", with the animators, the hit
// points and the clip-event redirect.

#include "fighters/BaseCharacter.h"
#include "fighters/FighterTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "fighters/ChargeColorControl.h"
#include "fighters/GhostEffectSkeleton.h"
#include "fighters/RedirectHitDataIndex.h"
#include "framework/Extensions.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "framework/anim/SkeletonAssetLoader.h"
#include "game/GlobalInfo.h"

namespace {

using Corvane::Anim::CVSkeletonAnimator;
using engine::GameObject;
using engine::Transform;
using engine::skeleton::SkeletonAnimation;

constexpr const char* kHitPoint = "GameHitPoint";
constexpr const char* kWeaponHitPoint = "GameWeapontHitPoint";

// The part after the last slash: "a/b/c" gives "c", and a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A value of 0 or more is used as it stands; a negative one counts as unset and the layer is
// looked up by name.
int IgnoreRaycastLayer() {
    return GlobalInfo::IgnoreRaycastMask >= 0 ? GlobalInfo::IgnoreRaycastMask : engine::LayerMask::NameToLayer("Ignore Raycast");
}

// Visits a parent before its children, depth first. The visitor is passed down by reference, so
// one stateful visitor serves the whole walk.
template <typename F>
void ForEachTransform(Transform* t, F&& visit) {
    visit(t);
    for (Transform* child : t->children()) ForEachTransform(child, visit);
}

}  // namespace

// Swaps the whole skeleton for the one at the given path. Without a body or a current level it
// returns before anything is removed, so the old skeleton stays in use.
void BaseCharacter::ChangeAnimationController(const std::string& path) {
    CharacterInfo* level = currentPowerData();
    if (!bodyTrans_ || !level) return;
    // Has to run before animatorHolder_ is overwritten below, as that reference is the only way
    // RemoveSkeleton finds the old objects.
    RemoveSkeleton();

    GameObject* holder = engine::Application::Current().CreateGameObject("AnimatorHolder", bodyTrans_.get());
    holder->transform()->SetLocalScale(engine::Vector3::one());
    // The offset sits on the holder and the scale on the instance below it, so CharacterOffset is
    // not multiplied by CharacterScale.
    holder->transform()->SetLocalPosition(GlobalInfo::CharacterOffset);
    holder->transform()->SetLocalRotation(0);
    animatorHolder_ = holder;

    GameObject* instance = BuildSkeleton(path, holder->transform());
    auto* main = instance->AddComponent<CVSkeletonAnimator>();
    animator = main;
    // The callback captures this, so the subscription is kept for RemoveSkeleton to drop. Only the
    // main animator is subscribed here; the effect animators do not reach OnAnimationEvent this
    // way.
    animatorSubscriptions_.push_back(main->onAnimTriggerEvent.Subscribe(
        [this](const std::string& name, const Corvane::Anim::AnimEventArgs& args) { OnAnimationEvent(name, args); }));
    instance->transform()->SetLocalPosition({});
    instance->transform()->SetLocalScale(engine::Vector3::one() * GlobalInfo::CharacterScale);
    CVSkeletonAnimator::SetupAttachments(instance, level->attachmentConfigs);
    FighterTemplates::AddWhiteGlow(instance);
    AddEffectAnimators(instance);

    // A second way to arm the attack box, beside OnAnimationEvent: the component hands over an
    // index directly.
    instance->AddComponent<RedirectHitDataIndex>()->Init([this](HitDataIndexName index) { SetHitDataIndex(index); });
    // Needs the finished skeleton in place, since the search walks the fighter's own hierarchy by
    // object name.
    CollectHitPoints();
    for (auto* particles : instance->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->scalingMode_ = engine::ParticleScaling::Hierarchy;
    // Comes after the building steps, because a recursive change reaches only the children that
    // exist when it runs.
    Corvane::ExtensionMethods::SetLayerRecursively(holder, IgnoreRaycastLayer());
    if (ghostEffect) ghostEffect->SkeletonObject = instance;
    for (auto* tint : instance->GetComponentsInChildren<ChargeColorControl>(true)) tint->SetColor(level->kiColor, level->kiColor2);
}

// A registered template wins; otherwise the shipped skeleton file of that path on a new object.
GameObject* BaseCharacter::BuildSkeleton(const std::string& path, Transform* holder) {
    // A template that is registered but yields no object falls through to the skeleton file.
    if (engine::Resources::HasTemplate(path))
        if (GameObject* built = engine::Resources::Instantiate(path, holder)) return built;
    GameObject* instance = engine::Application::Current().CreateGameObject(LastPart(path), holder);
    auto* skeleton = instance->AddComponent<SkeletonAnimation>();
    // If loading gives nothing, the component stays uninitialized, but the object is still
    // completed and returned, so the caller gets an instance to work on.
    if (auto data = Corvane::Anim::SkeletonAssetLoader::Load(path)) skeleton->Initialize(std::move(data));
    instance->AddComponent<engine::skeleton::SkeletonRenderer>();
    engine::skeleton::BoneFollower::CreatePointFollowers(*skeleton, kHitPoint);
    engine::skeleton::BoneFollower::CreatePointFollowers(*skeleton, kWeaponHitPoint);
    return instance;
}

// The first skeleton is the main one; every other one inside the template plays along with it.
void BaseCharacter::AddEffectAnimators(GameObject* instance) {
    animatorEffects.clear();
    auto skeletons = instance->GetComponentsInChildren<SkeletonAnimation>(true);
    // Index 0 already has its animator from ChangeAnimationController. With three skeletons, 1 and
    // 2 get one here; with one or none the loop does not run.
    for (std::size_t i = 1; i < skeletons.size(); ++i) {
        GameObject* owner = skeletons[i]->gameObject();
        animatorEffects.emplace_back(owner->AddComponent<CVSkeletonAnimator>());
        // The match is case-sensitive and anywhere in the name: "arm_skin" gets the level's
        // attachments, "Skin" does not.
        if (owner->name().find("skin") != std::string::npos)
            CVSkeletonAnimator::SetupAttachments(owner, currentPowerData()->attachmentConfigs);
    }
}

// Relies on the level check in ChangeAnimationController, as currentPowerData() is used unchecked.
// Weapon points count only for a level with isWeaponts set.
void BaseCharacter::CollectHitPoints() {
    bool weapon = currentPowerData()->isWeaponts;
    mHitObjectList.clear();
    ForEachTransform(transform(), [&](Transform* t) {
        const std::string& name = t->gameObject()->name();
        if (name == kHitPoint || (weapon && name == kWeaponHitPoint)) mHitObjectList.emplace_back(t);
    });
}

// An earlier skeleton goes with its hit points, so a power-up to another skeleton leaves one.
void BaseCharacter::RemoveSkeleton() {
    animatorSubscriptions_.clear();
    animator.Reset();
    animatorEffects.clear();
    mHitObjectList.clear();
    if (GameObject* old = animatorHolder_.get()) {
        // Detaching takes the old hit points out of the fighter's hierarchy at once, so the next
        // CollectHitPoints cannot pick them up, whenever the destruction itself takes place.
        old->transform()->SetParent(nullptr);
        old->SetActive(false);
        engine::Application::Current().Destroy(old);
    }
    animatorHolder_.Reset();
}
