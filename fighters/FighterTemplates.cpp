/*
 * Builds the two fighters' object trees in code and adds a hidden glow to a skeleton. Register
 * ties each template path to a builder that makes the root, hangs body, attack box and ghost below
 * it, then adds the root's behaviours and the shadow. The body has to come before the attack box,
 * which is placed under it. One opponent mask goes to the attack box, the physics controller and
 * the fighter, so all three aim at the same layer.
 */
#include "fighters/FighterTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/resources/Resources.h"
#include "fighters/CheckAtkCollider.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/GhostEffectSkeleton.h"
#include "fighters/HitboxArea.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "game/AudioHandle.h"

#include <cmath>
#include <string>

namespace {

using engine::GameObject;
using engine::Transform;

// The parent must not be null. The layer is passed per object because the parts of one fighter
// differ: the body takes the fighter's own layer, the attack box and the shadow take "Ignore
// Raycast".
GameObject* Child(GameObject* parent, std::string name, int layer) {
    GameObject* child = engine::Application::Current().CreateGameObject(std::move(name), parent->transform());
    child->SetLayer(layer);
    return child;
}

void AddBody(GameObject* root, int ownLayer) {
    GameObject* body = Child(root, "BODY", ownLayer);
    // The hurt box first: it is the body's collider that attacks and skills look for.
    body->AddComponent<engine::BoxCollider2D>()->SetSize({FighterTemplates::BodyWidth, FighterTemplates::BodyHeight});
    auto* capsule = body->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({FighterTemplates::BodyWidth, FighterTemplates::BodyHeight});
    body->AddComponent<HitboxArea>();
}

// AddBody must have run first: "BODY" is looked up by name and used without a null test.
void AddAttackBox(GameObject* root, std::uint32_t opponentMask) {
    Transform* body = root->transform()->Find("BODY");
    // Nothing casts against the attack box itself.
    GameObject* box = Child(body->gameObject(), "ATK_COLLIDER", engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({18, FighterTemplates::AttackBoxHeight});
    // Half the width as offset puts the rear edge on the body's origin: the box covers x 0 to 18
    // and, at height 20, y -8 to 12.
    collider->SetOffset({9, 2});
    box->AddComponent<CheckAtkCollider>()->opMask = opponentMask;
    box->SetActive(false);
}

Transform* AddShadow(GameObject* root) {
    GameObject* shadow = Child(root, "Shadow", engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* shape = shadow->AddComponent<engine::ShapeRenderer>();
    shape->kind_ = engine::ShapeKind::Ellipse;
    shape->size_ = {16, 3};
    shape->SetColor({0, 0, 0, 0.35f});
    shape->SetSortingOrder(-10);
    return shadow->transform();
}

// The own layer name also becomes the root's name. NameToLayer gives a layer index while GetMask
// gives a bit set, so the two values cannot stand in for each other.
template <typename Fighter>
GameObject* BuildFighter(Transform* parent, const char* ownLayerName, const char* opponentLayerName) {
    int ownLayer = engine::LayerMask::NameToLayer(ownLayerName);
    std::uint32_t opponentMask = engine::LayerMask::GetMask({opponentLayerName});
    GameObject* root = engine::Application::Current().CreateGameObject(ownLayerName, parent);
    root->SetLayer(ownLayer);
    AddBody(root, ownLayer);
    AddAttackBox(root, opponentMask);
    Child(root, "Ghost", ownLayer)->AddComponent<GhostEffectSkeleton>();

    root->AddComponent<AudioHandle>();
    root->AddComponent<FighterEffectSpam>();
    auto* physics = root->AddComponent<FighterPhysicController>();
    physics->mOpponentLayerMask = opponentMask;
    physics->mShadow = AddShadow(root);
    physics->ShadowMaxScale = FighterTemplates::ShadowScale;
    root->AddComponent<Fighter>()->opMask = opponentMask;
    return root;
}

}  // namespace

// Each call adds a new pair of sprites without looking for an earlier one, so call it once per
// skeleton.
void FighterTemplates::AddWhiteGlow(GameObject* skeleton) {
    // World sizes and heights over the skeleton's origin, whatever its scale.
    struct Glow {
        const char* name;
        engine::Vector2 size;
        float y;
    };
    // Created on the first call and shared by later ones. 64 pixels at 64 per unit make the sprite
    // one unit wide, so its scale equals its size in units.
    static const auto sprite = engine::Sprite::Create(engine::TextureFactory::Circle(64, engine::Color::White(), 0.6f), {0.5f, 0.5f}, 64);
    engine::Vector3 scale = skeleton->transform()->lossyScale();
    // A flattened skeleton gets no glow, as the sizes below are divided by both scales.
    if (scale.x == 0 || scale.y == 0) return;
    for (const Glow& glow : {Glow{"body white tex", {18, 30}, 16}, Glow{"head white tex", {12, 12}, 32}}) {
        GameObject* object = engine::Application::Current().CreateGameObject(glow.name, skeleton->transform());
        object->transform()->SetLocalPosition({0, glow.y / scale.y, 0});
        // Dividing by the parent's scale cancels it: at scale 0.5 the body glow gets 36 x 60 and
        // shows as 18 x 30. The absolute value keeps a mirrored skeleton from giving a negative
        // scale.
        object->transform()->SetLocalScale({glow.size.x / std::fabs(scale.x), glow.size.y / std::fabs(scale.y), 1});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->SetColor({1, 1, 1, 0});
        renderer->SetBlendMode(engine::BlendMode::Additive);
        renderer->SetSortingOrder(40);
        renderer->SetEnabled(false);
    }
}

// The two builders differ in the control class and in the swapped layer names. Templates have to
// be registered before either path is instantiated.
void FighterTemplates::Register() {
    engine::Resources::RegisterTemplate(Player, [](Transform* parent) { return BuildFighter<PlayerControl>(parent, "PLAYER", "NPC"); });
    engine::Resources::RegisterTemplate(Npc, [](Transform* parent) { return BuildFighter<NpcControl>(parent, "NPC", "PLAYER"); });
}
