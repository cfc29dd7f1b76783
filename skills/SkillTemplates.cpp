#include "skills/SkillTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "skills/AutoDisableBodyCollider.h"
#include "skills/EnergyBeam.h"
#include "skills/EnergyBeamNew.h"

#include <string>

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

constexpr int kBeamOrder = 45;  // over the fighters, under the hit effects
constexpr float kBeamHeight = 0.5f;  // local units
constexpr float kHeadWidth = 0.6f;
constexpr float kTipWidth = 0.6f;
constexpr float kMidWidth = 1.0f;
constexpr float kBeamSpeed = 160;  // world units per second

const Color kCore = Color::White();
const Color kGlow{0.45f, 0.85f, 1, 0.85f};

int SkillLayer() { return engine::LayerMask::NameToLayer("SKILL"); }

engine::ShapeRenderer* AddShape(engine::GameObject* object, ShapeKind kind, Vector2 size, Color color, int order,
                                Vector2 offset = {}) {
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->kind = kind;
    shape->size = size;
    shape->offset = offset;
    shape->SetColor(color);
    shape->SetBlendMode(engine::BlendMode::Additive);
    shape->SetSortingOrder(order);
    return shape;
}

// A piece: a glow with a white core; `leftPivot` puts the piece's left edge on its object, so it stretches away
// from the head.
engine::Transform* AddPiece(engine::Transform* root, const char* name, ShapeKind kind, float width, bool leftPivot,
                            bool withCollider) {
    engine::GameObject* piece = engine::CreateGameObject(name, root);
    piece->SetLayer(SkillLayer());
    Vector2 offset{leftPivot ? width / 2 : 0, 0};
    AddShape(piece, kind, {width, kBeamHeight}, kGlow, kBeamOrder, offset);
    AddShape(piece, kind, {width, kBeamHeight * 0.45f}, kCore, kBeamOrder + 1, offset);
    if (withCollider) {
        auto* box = piece->AddComponent<engine::BoxCollider2D>();
        box->SetSize({width, kBeamHeight});
        box->SetOffset(offset);
        box->SetIsTrigger(true);
    }
    return piece->transform();
}

// Sparks streaming off the tip.
void AddTipSparks(engine::Transform* tip) {
    auto* sparks = engine::CreateGameObject("Sparks", tip)->AddComponent<engine::ParticleSystem>();
    sparks->looping = true;
    sparks->rateOverTime = 30;
    sparks->startLifetime = {0.2f, 0.35f};
    sparks->startSpeed = {1, 2.5f};
    sparks->startSize = {0.05f, 0.09f};
    sparks->direction = {1, 0};
    sparks->spreadAngle = 70;
    sparks->radius = 0.15f;
    sparks->scalingMode = engine::ParticleScaling::Hierarchy;
    sparks->colorOverLifetime.colorKeys = {{kCore, 0}, {kGlow, 1}};
    sparks->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    sparks->SetBlendMode(engine::BlendMode::Additive);
    sparks->SetSortingOrder(kBeamOrder + 2);
}

engine::GameObject* BeamRoot(const char* name, engine::Transform* parent) {
    engine::GameObject* root = engine::CreateGameObject(name, parent);
    root->SetLayer(SkillLayer());
    root->SetTag(kKiBeamTag);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kHeadWidth, kBeamHeight});
    box->SetIsTrigger(true);
    return root;
}

template <typename Beam>
void WireBeam(Beam* beam, engine::Transform* root, bool pieceColliders) {
    // The middle goes first so head and tip draw over its ends.
    engine::Transform* mid = AddPiece(root, "mid", ShapeKind::Rectangle, kMidWidth, true, pieceColliders);
    beam->startPoint = AddPiece(root, "start", ShapeKind::Ellipse, kHeadWidth, false, pieceColliders);
    beam->endPoint = AddPiece(root, "end", ShapeKind::Ellipse, kTipWidth, false, pieceColliders);
    beam->midPoint = mid;
    beam->height = kBeamHeight;
    beam->moveSpeed = kBeamSpeed;
    AddTipSparks(beam->endPoint.get());
}

engine::GameObject* BuildEnergyBeam(engine::Transform* parent) {
    engine::GameObject* root = BeamRoot("EnergyBeam", parent);
    auto* beam = root->AddComponent<EnergyBeam>();
    WireBeam(beam, root->transform(), false);
    // Head and tip touch at the start.
    beam->midPoint->SetLocalPosition({kHeadWidth / 2, 0, 0});
    return root;
}

engine::GameObject* BuildEnergyBeamNew(engine::Transform* parent) {
    engine::GameObject* root = BeamRoot("EnergyBeamNew", parent);
    WireBeam(root->AddComponent<EnergyBeamNew>(), root->transform(), true);
    return root;
}

engine::GameObject* BuildAutoDisableBodyCollider(engine::Transform* parent) {
    engine::GameObject* root = engine::CreateGameObject("AutoDisableBodyCollider", parent);
    root->SetLayer(SkillLayer());
    root->AddComponent<AutoDisableBodyCollider>();
    return root;
}

struct SkillTemplate {
    std::string_view path;
    engine::GameObject* (*build)(engine::Transform*);
};

const std::vector<SkillTemplate>& Templates() {
    static const std::vector<SkillTemplate> templates = {
        {"Skills/EnergyBeam", BuildEnergyBeam},
        {"Skills/EnergyBeamNew", BuildEnergyBeamNew},
        {"Skills/AutoDisableBodyCollider", BuildAutoDisableBodyCollider},
    };
    return templates;
}

}  // namespace

void RegisterSkillTemplates() {
    for (const SkillTemplate& entry : Templates())
        engine::Resources::RegisterTemplate(std::string(entry.path), entry.build);
}

const std::vector<std::string_view>& SkillTemplatePaths() {
    static const std::vector<std::string_view> paths = engine::PathsOf(Templates());
    return paths;
}
