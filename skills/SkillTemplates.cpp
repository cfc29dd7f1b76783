/*
 * Builds the skill objects in code and registers each builder under its path. A builder makes a
 * root on the skill layer under the given parent, adds the boxes and look children the skill
 * needs, attaches the skill component, sets its tuned values and returns the root.
 * RegisterSkillTemplates and SkillTemplatePaths both read the one table at the end, so the two
 * cannot disagree. Skills also name each other by these paths, as the falling fire does with
 * "Skills/ExplosionSkill", so a renamed row must be renamed inside the builders too. Local +x is
 * forward, toward the opponent.
 */
#include "skills/SkillTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "framework/anim/SkeletonAssetLoader.h"
#include "skills/AutoDisableBodyCollider.h"
#include "skills/BulletMoveAroundEnemySkill.h"
#include "skills/BulletMoveBezierSkill.h"
#include "skills/BulletMoveForward.h"
#include "skills/BulletSnow.h"
#include "skills/ExplosionBlast.h"
#include "skills/Firework.h"
#include "skills/KiBlast.h"
#include "skills/KillSelf.h"
#include "skills/SkillRainFire.h"
#include "skills/StarDustSkill.h"
#include "skills/UltimateKiBlast.h"
#include "skills/UltimateKiBlastOnGround.h"
#include "skills/BulletWaterExplosion.h"
#include "skills/CriticalHitSkillControl.h"
#include "skills/DelayMultiHitSkill.h"
#include "skills/DelayMultiHitSkillFix.h"
#include "skills/EnergyBall.h"
#include "skills/EnergyBallSimple.h"
#include "skills/EnergyBeam.h"
#include "skills/EnergyBeamNew.h"
#include "skills/ExplosionSkill.h"
#include "skills/GhostSkill.h"
#include "skills/PointerEnergyBall.h"
#include "skills/RushStrike.h"
#include "skills/CatchAndHitSkillControl.h"
#include "skills/CatchRope.h"
#include "skills/RopeCatchSkill.h"
#include "skills/SkillThrowingSnowEvent.h"
#include "skills/SparkLayer.h"
#include "skills/TeleportSkillControl.h"
#include "skills/TeleportStrike.h"
#include "skills/EnergyGlobeControl.h"
#include "skills/ImmuteSkillControl.h"
#include "skills/ThunderSkillControl.h"
#include "skills/TimeBreakControl.h"
#include "skills/WhiteGlowControl.h"

#include <cmath>
#include <string>

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

// A beam spreads over three orders: glow at 45, core at 46 and tip sparks at 47. The timed areas
// begin at 48, so raising this value without moving kAreaOrder would mix the two groups.
constexpr int kBeamOrder = 45;  // over the fighters, under the hit effects
// Sizes the glow of each piece, the boxes and the height handed to the beam, so what is drawn and
// what hits change together. The white core takes 0.45 of it, which is 0.225.
constexpr float kBeamHeight = 0.5f;  // local units
// Also the width of the root's box and, halved, the place where EnergyBeam's middle begins, so the
// three move together when the head is resized.
constexpr float kHeadWidth = 0.6f;
constexpr float kTipWidth = 0.6f;
// One unit wide, so the x scale of the middle piece is its length in local units: a scale of 12
// draws a middle 12 units long.
constexpr float kMidWidth = 1.0f;
constexpr float kBeamSpeed = 160;  // world units per second

const Color kCore = Color::White();
const Color kGlow{0.45f, 0.85f, 1, 0.85f};

// Looks the layer up by name at every call instead of keeping it in a constant, so nothing here
// asks for layers while the program's static objects are still being set up.
int SkillLayer() { return engine::LayerMask::NameToLayer("SKILL"); }

// Adds one more shape to the object on every call, which is how a glow and a core share one child.
// Size and offset are local, so the object's scale stretches both. Blending is additive: where
// shapes overlap the colours add up, and the core looks brighter over its glow.
engine::ShapeRenderer* AddShape(engine::GameObject* object, ShapeKind kind, Vector2 size, Color color, int order,
                                Vector2 offset = {}) {
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->kind_ = kind;
    shape->size_ = size;
    shape->offset_ = offset;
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
    // With a left pivot a piece of width 1 is shifted by 0.5 and covers x from 0 to 1, so scaling
    // its object in x moves only the far end. Without it the piece is centred and covers -0.5 to
    // 0.5.
    Vector2 offset{leftPivot ? width / 2 : 0, 0};
    AddShape(piece, kind, {width, kBeamHeight}, kGlow, kBeamOrder, offset);
    AddShape(piece, kind, {width, kBeamHeight * 0.45f}, kCore, kBeamOrder + 1, offset);
    if (withCollider) {
        auto* box = piece->AddComponent<engine::BoxCollider2D>();
        // The box copies the glow's size and offset, so it stretches with the piece when its
        // object is scaled. A different offset here would let the hit area drift away from the
        // drawn beam.
        box->SetSize({width, kBeamHeight});
        box->SetOffset(offset);
        box->SetIsTrigger(true);
    }
    return piece->transform();
}

// Sparks streaming off the tip.
void AddTipSparks(engine::Transform* tip) {
    // Parented to the tip piece, so the sparks' source travels with the tip as the beam grows.
    // They take the order above the core.
    AddSparks({.from = kCore, .to = kGlow, .rate = 30, .looping = true, .speed = {1, 2.5f}, .size = {0.05f, 0.09f},
               .life = {0.2f, 0.35f}, .direction = {1, 0}, .spread = 70, .radius = 0.15f},
              tip, kBeamOrder + 2);
}

engine::GameObject* BeamRoot(const char* name, engine::Transform* parent) {
    engine::GameObject* root = engine::CreateGameObject(name, parent);
    root->SetLayer(SkillLayer());
    // The tag goes on the root only; the pieces below carry the layer but no tag, so code that
    // looks for a beam by tag has to reach the root from a piece.
    root->SetTag(kKiBeamTag);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    // Covers the head alone, from -0.3 to 0.3 around the root, not the length of the beam.
    box->SetSize({kHeadWidth, kBeamHeight});
    box->SetIsTrigger(true);
    return root;
}

// Fills in any beam class that has startPoint, endPoint, midPoint, height and moveSpeed; the two
// beams need no common base for it. With `pieceColliders` each of the three pieces gets a box of
// its own besides the one on the root.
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
    // No piece colliders, so the only box this builder leaves on the beam is the root's box around
    // the head.
    WireBeam(beam, root->transform(), false);
    // Head and tip touch at the start.
    beam->midPoint->SetLocalPosition({kHeadWidth / 2, 0, 0});
    return root;
}

engine::GameObject* BuildEnergyBeamNew(engine::Transform* parent) {
    engine::GameObject* root = BeamRoot("EnergyBeamNew", parent);
    // Each piece has its own box here, so the hit area follows the stretched middle and the moving
    // tip. The middle stays where AddPiece put it, with its left edge on the root's centre and not
    // at the head's right edge.
    WireBeam(root->AddComponent<EnergyBeamNew>(), root->transform(), true);
    return root;
}

// Has neither a collider nor a look of its own: the component is all there is to this template.
engine::GameObject* BuildAutoDisableBodyCollider(engine::Transform* parent) {
    engine::GameObject* root = engine::CreateGameObject("AutoDisableBodyCollider", parent);
    root->SetLayer(SkillLayer());
    root->AddComponent<AutoDisableBodyCollider>();
    return root;
}

// --- timed areas, balls and rush strikes: a root on the skill layer with its collider and a look below ---

constexpr int kAreaOrder = 48;

// Root of the area, ball, rush and projectile templates. Only this object is given the skill
// layer; LookChild sets no layer on the children that carry the visuals.
engine::GameObject* SkillRoot(const char* name, engine::Transform* parent) {
    engine::GameObject* root = engine::CreateGameObject(name, parent);
    root->SetLayer(SkillLayer());
    return root;
}

// Size and offset are in the object's local units and the box is centred on the offset. Builders
// add it before the skill component, so a skill that looks for its collider while waking finds it
// there.
engine::BoxCollider2D* AddBox(engine::GameObject* object, Vector2 size, Vector2 offset = {}) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(true);
    return box;
}

// A look layer on its own child, so the skill's own object keeps one collider and its skill.
engine::GameObject* LookChild(engine::GameObject* root, const char* name, Vector2 offset = {}) {
    engine::GameObject* look = engine::CreateGameObject(name, root->transform());
    look->transform()->SetLocalPosition({offset.x, offset.y, 0});
    return look;
}

// A look drawn by one of the effect skeletons, playing `first` from the start when it is named.
engine::GameObject* SkeletonLook(engine::GameObject* root, const char* name, const char* skeletonPath, float scale,
                                 const char* first = "") {
    engine::GameObject* look = LookChild(root, name);
    // The scale applies to everything under this look as well, including sparks added to it later,
    // so their sizes and speeds must be chosen with it in mind.
    look->transform()->SetLocalScale({scale, scale, 1});
    auto* skeleton = look->AddComponent<engine::skeleton::SkeletonAnimation>();
    // When the skeleton does not load, the look still gets its animation component and renderer
    // but no data, and state() is left alone. The skill is then built all the same, without this
    // picture.
    if (auto data = Corvane::Anim::SkeletonAssetLoader::Load(skeletonPath)) {
        skeleton->Initialize(std::move(data));
        if (*first) skeleton->state()->SetAnimation(0, first, false);
    }
    look->AddComponent<engine::skeleton::SkeletonRenderer>()->SetSortingOrder(kAreaOrder);
    return look;
}

// Sparks that stream for as long as the skill lives.
void AddLoopingSparks(engine::GameObject* object, SparkLayer look) {
    // `look` is a copy, so switching looping on does not touch the caller's layer. A burst given
    // along with a rate is kept. The sparks draw at order 50, over a glow at 48 and a core at 49.
    look.looping = true;
    AddSparks(look, object->transform(), kAreaOrder + 2);
}

// A look child with a glow and a white core of one shape.
engine::GameObject* GlowLook(engine::GameObject* root, const char* name, ShapeKind kind, Vector2 glow, Vector2 core,
                             Color color) {
    // Both shapes sit centred on the child, and there is no offset parameter: a caller that wants
    // the look elsewhere moves the returned object, as the shield does.
    engine::GameObject* look = LookChild(root, name);
    AddShape(look, kind, glow, color, kAreaOrder);
    AddShape(look, kind, core, kCore, kAreaOrder + 1);
    return look;
}

// A ball: a glow, a bright core and a ring of sparks, over a box as wide as the glow.
template <typename Ball>
Ball* BuildBall(engine::GameObject* root, float diameter, Color glow, float speed) {
    // The box is 0.8 of the glow's diameter and the core 0.55. For a diameter of 1.5 that is a box
    // of 1.2 by 1.2 and a core 0.825 wide, so the glow's rim reaches a little past what can hit.
    AddBox(root, {diameter * 0.8f, diameter * 0.8f});
    engine::GameObject* look = GlowLook(root, "Look", ShapeKind::Ellipse, {diameter, diameter}, {diameter * 0.55f, diameter * 0.55f}, glow);
    AddLoopingSparks(look, {.from = glow, .to = kCore, .rate = 40,
                            .speed = {0.5f, 1.5f}, .size = {0.05f, 0.1f}, .life = {0.2f, 0.4f}, .radius = diameter / 2});
    auto* ball = root->AddComponent<Ball>();
    ball->moveSpeed = speed;
    return ball;
}

// Outline of a star around the origin, as 2 * tips corners that alternate between the outer and
// inner radius, counter-clockwise from +x. The first corner is a tip that points forward. With 0
// tips the loop does not run and the list is empty.
std::vector<Vector2> Spikes(int tips, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < tips * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Half a turn divided by the tips is the step between neighbouring corners. With 6 tips, i
        // runs from 0 to 11 in steps of 30 degrees: tips at 0, 60, 120 and so on, notches at 30,
        // 90, 150.
        float angle = engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(tips);
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

// A glow with a white star; with `sparks`, sparks fly off it.
void AddBurstLook(engine::GameObject* root, float size, Color color, Vector2 offset = {}, bool sparks = true) {
    engine::GameObject* look = LookChild(root, "Look", offset);
    AddShape(look, ShapeKind::Ellipse, {size, size}, color, kAreaOrder);
    engine::ShapeRenderer* star = AddShape(look, ShapeKind::Polygon, {size, size}, kCore, kAreaOrder + 1);
    // The tips end on the rim of the glow, since half its size is its radius. A size of 2.4 gives
    // tips at 1.2 and notches at 0.432.
    star->points_ = Spikes(6, size * 0.5f, size * 0.18f);
    if (!sparks) return;
    AddLoopingSparks(look, {.from = color, .to = kCore, .burst = 12, .rate = 25,
                            .speed = {1.5f, 3}, .size = {0.06f, 0.12f}, .life = {0.2f, 0.35f}, .radius = size * 0.3f});
}

const Color kFlurry{1, 0.6f, 0.2f, 0.75f};
const Color kBlast{1, 0.45f, 0.15f, 0.8f};
const Color kWater{0.25f, 0.6f, 1, 0.8f};
const Color kCritical{1, 0.2f, 0.3f, 0.8f};
const Color kBall{0.4f, 0.8f, 1, 0.8f};
const Color kSimpleBall{0.45f, 1, 0.55f, 0.8f};
const Color kPointerBall{0.8f, 0.45f, 1, 0.8f};
const Color kGhost{0.8f, 0.85f, 1, 0.45f};
const Color kRush{1, 0.95f, 0.7f, 0.7f};

// Blows along the front of the owner: the box reaches ahead of the spawn point (the right axis faces the
// opponent).
engine::GameObject* BuildDelayMultiHitSkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("DelayMultiHitSkill", parent);
    // Half the width as offset puts the box's rear edge on the spawn point: it covers x from 0 to
    // 2.4 and nothing behind. Changing the width means changing the offset with it.
    AddBox(root, {2.4f, 3}, {1.2f, 0});
    // Three blows, one of them throwing the sparks.
    for (int i = 0; i < 3; ++i) {
        float f = static_cast<float>(i);
        // The blows grow and zigzag forward: size 0.9 at (0.5, -0.15), then 1.1 at (1.1, 0.15),
        // then 1.3 at (1.7, -0.15). All three stay over the box in front of the owner, and only
        // the middle one has sparks.
        AddBurstLook(root, 0.9f + 0.2f * f, kFlurry, {0.5f + 0.6f * f, 0.3f * static_cast<float>(i % 2) - 0.15f}, i == 1);
    }
    auto* flurry = root->AddComponent<DelayMultiHitSkill>();
    // Five moments 0.15 s apart. They have to stay in ascending order, and adding one after 0.7
    // lengthens the flurry.
    flurry->HitCheckTime = {0.1f, 0.25f, 0.4f, 0.55f, 0.7f};
    return root;
}

// Timed by its skeleton: it lives the burst's track.
engine::GameObject* BuildDelayMultiHitSkillFix(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("DelayMultiHitSkillFix", parent);
    AddBox(root, {2, 3});
    engine::GameObject* look = SkeletonLook(root, "Burst", "Skeletons/EffectImpact", 3, "burst");
    // The spark values are small because the look above them is scaled by 3: a size of 0.03 shows
    // as 0.09 and a speed of 0.8 as 2.4, close to the sparks of the unscaled areas.
    AddLoopingSparks(look, {.from = kFlurry, .to = kCore, .burst = 10, .rate = 50,
                            .speed = {0.3f, 0.8f}, .size = {0.015f, 0.03f}, .life = {0.15f, 0.3f}, .radius = 0.1f});
    auto* flurry = root->AddComponent<DelayMultiHitSkillFix>();
    flurry->HitCheckTime = {0.05f, 0.15f, 0.25f};
    flurry->BigHit = true;
    return root;
}

engine::GameObject* BuildExplosionSkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("ExplosionSkill", parent);
    // A radius of 1 against a glow 2.4 wide, whose own radius is 1.2: the drawn blast reaches a
    // little further than the circle that hits.
    root->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
    AddBurstLook(root, 2.4f, kBlast);
    auto* blast = root->AddComponent<ExplosionSkill>();
    // The hit is tested early in the life of the blast; the time up to 1.2 leaves the burst on
    // screen after it. A test time beyond DestroyTime would leave no blast to test.
    blast->checkHitTime = 0.3f;
    blast->DestroyTime = 1.2f;
    return root;
}

engine::GameObject* BuildBulletWaterExplosion(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("BulletWaterExplosion", parent);
    AddBox(root, {2, 3});
    engine::GameObject* look = LookChild(root, "Column");
    // The column is 2.4 tall inside a box 3 tall, and half as wide as the box, so the hit area is
    // larger than the water that is drawn. The sparks shoot upward in a narrow cone.
    AddShape(look, ShapeKind::Capsule, {1.1f, 2.4f}, kWater, kAreaOrder);
    AddShape(look, ShapeKind::Capsule, {0.45f, 2.1f}, kCore, kAreaOrder + 1);
    AddLoopingSparks(look, {.from = kWater, .to = kCore, .burst = 15, .rate = 60,
                            .speed = {2, 4}, .size = {0.06f, 0.12f}, .life = {0.3f, 0.5f}, .direction = {0, 1}, .spread = 25, .radius = 0.5f});
    root->AddComponent<BulletWaterExplosion>()->isBigHit = true;
    return root;
}

engine::GameObject* BuildCriticalHitSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("CriticalHitSkillControl", parent);
    AddBox(root, {1.6f, 3});
    AddBurstLook(root, 1.6f, kCritical);
    root->AddComponent<CriticalHitSkillControl>()->animPhase01 = "skill_strike";
    return root;
}

// --- scripted ultimates: the owner's timelines and paths, with a look of their own ---

const Color kTimeBreak{0.7f, 0.5f, 1, 0.8f};
const Color kWhiteGlow{1, 1, 1, 0.7f};
const Color kShield{0.45f, 0.9f, 1, 0.45f};
const Color kStorm{0.35f, 0.35f, 0.45f, 0.85f};
const Color kBolt{0.85f, 0.9f, 1, 0.9f};
const Color kGlobe{1, 0.75f, 0.3f, 0.85f};

// Vanishes beside the opponent twice: a flurry after the first blow, a heavy flash at the second.
engine::GameObject* BuildTimeBreakControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("TimeBreakControl", parent);
    AddSparks({.from = kTimeBreak, .to = kCore, .burst = 24, .speed = {1.5f, 3}, .size = {0.05f, 0.1f}, .life = {0.25f, 0.45f},
               .radius = 0.4f},
              LookChild(root, "Vanish")->transform(), kAreaOrder + 2);
    auto* control = root->AddComponent<TimeBreakControl>();
    // Each entry is delay, animation, play time. Summed up, the timeline lasts 0.25 + 0.45 + 0.05
    // + 0.25 + 0.5 = 1.5 s, and the two "teleport_in" steps are the two vanishes.
    control->AnimPlayList = {{0, "teleport_in", 0.25f}, {0, "skill_strike", 0.45f}, {0.05f, "teleport_in", 0.25f},
                             {0, "skill_strike_final", 0.5f}};
    // These are template paths, resolved when the effect is made and not here, so the order in
    // which templates are registered does not matter. A misspelt path shows up only in play.
    control->NormalHitEffect = "Skills/DelayMultiHitSkill";
    control->HardHitEffect = Projectile{"Effects/HitUltimate", 0, {8, 4, 0}, true};
    control->EnemyOffset = 14;
    return root;
}

// The glow gathers, the owner passes through the opponent, which reels under a flurry, then a beam.
engine::GameObject* BuildWhiteGlowControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("WhiteGlowControl", parent);
    AddSparks({.from = kWhiteGlow, .to = kCore, .burst = 16, .rate = 20, .emitFor = 0.6f, .speed = {0.3f, 1}, .size = {0.04f, 0.08f},
               .life = {0.3f, 0.5f}, .radius = 0.5f},
              LookChild(root, "Gleam")->transform(), kAreaOrder + 2);
    auto* control = root->AddComponent<WhiteGlowControl>();
    // The four steps last 0.5 + 0.2 + 0.8 + 0.4 = 1.9 s. The gleam emits for 0.6 s, so it fades
    // soon after the charge gives way to the vanish.
    control->AnimPlayList = {{0, "charge", 0.5f}, {0, "teleport_in", 0.2f}, {0, "skill_strike", 0.8f}, {0, "ultimate_skill_ball", 0.4f}};
    control->HitEffect = "Skills/DelayMultiHitSkill";
    control->BeamSkillData = Projectile{"Skills/EnergyBeamNew", 0, {10, 4, 0}, false};
    control->CustomHurtAnimation = "stun";
    control->EnemyOffset = 14;
    return root;
}

// A shield before the owner while its blasts go out; the last one waits and turns with the owner.
engine::GameObject* BuildImmuteSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("ImmuteSkillControl", parent);
    engine::GameObject* shield = GlowLook(root, "Shield", ShapeKind::Capsule, {0.5f, 2.2f}, {0.12f, 1.9f}, kShield);
    // Moved after it was built, because GlowLook centres its child. The sparks added next hang
    // under the shield and move with it.
    shield->transform()->SetLocalPosition({-0.2f, -0.1f, 0});
    AddLoopingSparks(shield, {.from = kShield, .to = kCore, .rate = 25, .speed = {0.2f, 0.6f}, .size = {0.04f, 0.08f},
                              .life = {0.3f, 0.5f}, .radius = 0.9f});
    auto* control = root->AddComponent<ImmuteSkillControl>();
    // The four shots differ in height, at 6, 2, 8 and 4, so they do not fly on top of one another.
    // The last entry alone is given false and a fifth value, which make it the shot that waits and
    // turns.
    control->BulletConfig = {Projectile{"Skills/UltimateKiBlast", 0.1f, {10, 6, 0}, true},
                             Projectile{"Skills/UltimateKiBlast", 0.3f, {10, 2, 0}, true},
                             Projectile{"Skills/UltimateKiBlast", 0.5f, {10, 8, 0}, true},
                             Projectile{"Skills/UltimateKiBlast", 0.2f, {10, 4, 0}, false, 0.7f}};
    return root;
}

// A storm cloud over the opponent; bolts strike its ground point while the owner rises and comes down.
engine::GameObject* BuildThunderSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("ThunderSkillControl", parent);
    engine::GameObject* cloud = LookChild(root, "Cloud", {0, 2.6f});
    // Three overlapping puffs 1.1 wide at -0.5, 0 and 0.5 make a cloud from -1.05 to 1.05, with
    // the middle one raised by 0.15. Comparing x with 0 is exact, since the value comes straight
    // from the list.
    for (float x : {-0.5f, 0.f, 0.5f}) AddShape(cloud, ShapeKind::Ellipse, {1.1f, 0.6f}, kStorm, kAreaOrder, {x, x == 0 ? 0.15f : 0});
    AddLoopingSparks(cloud, {.from = kBolt, .to = kCore, .rate = 30, .speed = {2, 4}, .size = {0.03f, 0.06f}, .life = {0.2f, 0.4f},
                             .direction = {0, -1}, .spread = 15, .radius = 0.6f});
    auto* control = root->AddComponent<ThunderSkillControl>();
    // Strikes at the centre first, then 6 units to one side and 6 to the other, 0.4 s apart, so an
    // opponent who steps aside can still meet a later bolt.
    control->BulletConfig = {Projectile{"Skills/ExplosionSkill", 0.2f, {0, 0, 0}, true},
                             Projectile{"Skills/ExplosionSkill", 0.6f, {-6, 0, 0}, true},
                             Projectile{"Skills/ExplosionSkill", 1.0f, {6, 0, 0}, true}};
    // Up 12 in 0.3 s, a wait of 0.8 s, then down 12 in 0.3 s: 1.4 s in all. The two offsets
    // cancel, so the chain ends at the height where it began; changing one requires changing the
    // other.
    control->MoveData = {{0, {0, 12, 0}, 0.3f}, {0.8f, {0, -12, 0}, 0.3f}};
    return root;
}

// A globe carried overhead, then driven down onto the opponent with the owner.
engine::GameObject* BuildEnergyGlobeControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("EnergyGlobeControl", parent);
    root->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    GlowLook(root, "Globe", ShapeKind::Ellipse, {1.2f, 1.2f}, {0.6f, 0.6f}, kGlobe);
    engine::GameObject* begin = LookChild(root, "Gather");
    // The speeds are negative, so the sparks run back against their launch direction instead of
    // flying out, which suits a globe that is still gathering.
    AddLoopingSparks(begin, {.from = kGlobe, .to = kCore, .rate = 40, .speed = {-1.2f, -0.6f}, .size = {0.05f, 0.1f},
                             .life = {0.3f, 0.5f}, .radius = 1.2f});
    engine::GameObject* attack = LookChild(root, "Trail");
    AddLoopingSparks(attack, {.from = kGlobe, .to = kCore, .rate = 60, .speed = {2, 4}, .size = {0.06f, 0.12f},
                              .life = {0.2f, 0.35f}, .direction = {-1, 0}, .spread = 20, .radius = 0.5f});
    auto* control = root->AddComponent<EnergyGlobeControl>();
    control->BeginEffect = begin;
    control->AttackEffect = attack;
    // Built after the component woke: its looks start hidden here.
    begin->SetActive(false);
    // The sparks are already attached below both looks, so switching the parent object off hides
    // them too. The skill holds both objects and can show each in its phase.
    attack->SetActive(false);
    control->ExplodePrefab = "Effects/GroundSmash";
    // Offsets add up: the rise to (0, 20) takes 0.4 s, then after 0.1 s a further move to (-6, 28)
    // takes 0.3 s. The chain lasts 0.8 s and ends 28 above the start.
    control->MoveData = {{0, {0, 20, 0}, 0.4f}, {0.1f, {-6, 8, 0}, 0.3f}};
    return root;
}

engine::GameObject* BuildEnergyBall(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("EnergyBall", parent);
    BuildBall<EnergyBall>(root, 1.5f, kBall, 80);
    return root;
}

engine::GameObject* BuildEnergyBallSimple(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("EnergyBallSimple", parent);
    BuildBall<EnergyBallSimple>(root, 1.3f, kSimpleBall, 90);
    return root;
}

// The pointer: an arrow from the ball's centre toward the fighter it grinds.
engine::GameObject* BuildPointerEnergyBall(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("PointerEnergyBall", parent);
    auto* ball = BuildBall<PointerEnergyBall>(root, 1.5f, kPointerBall, 80);
    engine::GameObject* pointer = LookChild(root, "Pointer");
    engine::ShapeRenderer* arrow = AddShape(pointer, ShapeKind::Polygon, {2, 1}, kCore, kAreaOrder + 3);
    // The shaft begins at x = 0.8, just outside the ball's glow, whose radius is 0.75, and the
    // point ends at 1.65. The arrow is drawn along +x, so turning its object around the ball's
    // centre aims it.
    arrow->points_ = {{0.8f, 0.1f}, {1.3f, 0.1f}, {1.3f, 0.25f}, {1.65f, 0}, {1.3f, -0.25f}, {1.3f, -0.1f}, {0.8f, -0.1f}};
    ball->HitEffect = pointer;
    // Hidden from the start, because the arrow has a meaning only while the ball grinds someone.
    // The ball keeps it in HitEffect and shows it from there.
    pointer->SetActive(false);
    return root;
}

engine::GameObject* BuildGhostSkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("GhostSkill", parent);
    AddBox(root, {1.2f, 1.6f});
    engine::GameObject* look = LookChild(root, "Ghost");
    AddShape(look, ShapeKind::Capsule, {1.3f, 1.7f}, kGhost, kAreaOrder);
    // Two white eyes over the body, both at x = 0.3, so the ghost looks the way it flies while its
    // sparks trail behind.
    for (float y : {0.3f, -0.05f}) AddShape(look, ShapeKind::Ellipse, {0.18f, 0.22f}, kCore, kAreaOrder + 1, {0.3f, y});
    AddLoopingSparks(look, {.from = kGhost, .to = kCore, .rate = 30,
                            .speed = {0.5f, 1.5f}, .size = {0.08f, 0.16f}, .life = {0.3f, 0.6f}, .direction = {-1, 0}, .spread = 40, .radius = 0.6f});
    root->AddComponent<GhostSkill>()->moveSpeed = 90;
    return root;
}

// Streaks behind the dashing owner, left at the start of the rush.
template <typename Strike>
Strike* BuildRush(engine::GameObject* root) {
    // A single burst of 20 that does not loop. It is a child of the strike's root, not of the
    // owner.
    AddSparks({.from = kRush, .to = kCore, .burst = 20, .speed = {3, 6}, .size = {0.05f, 0.1f}, .life = {0.2f, 0.35f},
               .direction = {-1, 0}, .spread = 15, .radius = 0.6f},
              LookChild(root, "Streaks")->transform(), kAreaOrder + 2);
    auto* strike = root->AddComponent<Strike>();
    strike->PrepareAnim = "skill_prepare";
    strike->DashAnim = "skill_dash";
    strike->SkillAnim = "skill_strike";
    strike->DetectOffset = 26;
    // At 250 units a second for at most 1.5 s the dash covers up to 375 units before it times out.
    // A DashTime of 0 or less would switch the time-out off and leave the contact or the screen
    // edge to end the dash.
    strike->DashSpeed = 250;
    strike->DashTime = 1.5f;
    // Which pair shakes the main hit depends on the strike's variant: the plain dash uses
    // `amplitude` and `duration`, the two running strikes the big-hit pair. Both get the same
    // values, so the blow feels alike in each.
    strike->amplitude = strike->amplitudeBigHit = 1.5f;
    strike->duration = strike->durationBigHit = 0.4f;
    strike->amplitudeNormalHit = 0.8f;
    strike->durationNormalHit = 0.2f;
    // The main blow comes at 0.45, after the extra hits at 0.15 and 0.3, so the series runs in
    // even steps and ends with the heavy one. Move these three times together.
    strike->DamageObject.timeCreate = 0.45f;
    strike->AdditionNormalDamageObject = {Projectile{"", 0.15f, {}, true}, Projectile{"", 0.3f, {}, true}};
    // Returned so that a builder can override single values afterwards. Whatever it does not set
    // keeps the settings above.
    return strike;
}

engine::GameObject* BuildDashAndHitSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("DashAndHitSkillControl", parent);
    BuildRush<DashAndHitSkillControl>(root);
    return root;
}

// Runs in with its run as the preparation, unhittable until the blow lands.
engine::GameObject* BuildRunAndHitSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("RunAndHitSkillControl", parent);
    BuildRush<RunAndHitSkillControl>(root)->PrepareAnim = "run";
    return root;
}

// Strikes, reappears behind the opponent and closes; its main blow is a flurry that hits with the strike's
// own definitions.
engine::GameObject* BuildRunAndTeleportSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("RunAndTeleportSkillControl", parent);
    auto* strike = BuildRush<RunAndTeleportSkillControl>(root);
    // Needed by this member because its variant closes with the final animation, which the other
    // two do not play.
    strike->SkillAnimFinal = "skill_strike_final";
    strike->TargetPosition = {24, 0, 0};
    // Replaces the whole record, so the 0.45 set in BuildRush is gone and the blow now comes at
    // 0.3, the time of the second extra hit.
    strike->DamageObject = Projectile{"Skills/DelayMultiHitSkillFix", 0.3f, {14, 0, 0}, false};
    return root;
}

// --- rope and teleport strikes ---

const Color kRope{1, 0.8f, 0.35f, 0.9f};
const Color kVanish{0.7f, 0.5f, 1, 0.8f};
const Color kFireStrike{1, 0.5f, 0.2f, 0.8f};
const Color kSnowGlow{0.8f, 0.92f, 1, 0.8f};

// Winds up, throws the rope's catch bullet, then drags the opponent in and strikes it.
engine::GameObject* BuildCatchAndHitSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("CatchAndHitSkillControl", parent);
    auto* strike = BuildRush<CatchAndHitSkillControl>(root);
    strike->PrepareAnim = "skill_catch_prepare";
    strike->DashAnim = "skill_catch_pull";
    strike->DashTime = 1.2f;
    // The bullet is a template of its own, and on a catch it reports back to this move through its
    // owner. Without that path the rope would have nothing to hold on to.
    strike->bulletObject = "Skills/RopeCatchSkill";
    strike->timeToSpawn = 0.25f;
    strike->pointSpawnBullet = {6, 4, 0};
    return root;
}

// A glowing claw at the end of the rope.
engine::GameObject* BuildRopeCatchSkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("RopeCatchSkill", parent);
    // The box has to be there before the skill: RopeCatchSkill::Awake looks for the collider on
    // this same object, and CheckHit returns at once without one, so the claw would fly through
    // everybody.
    AddBox(root, {0.4f, 0.4f});
    engine::GameObject* look = GlowLook(root, "Claw", ShapeKind::Ellipse, {0.5f, 0.5f}, {0.22f, 0.22f}, kRope);
    engine::ShapeRenderer* hook = AddShape(look, ShapeKind::Polygon, {0.5f, 0.5f}, kCore, kAreaOrder + 2);
    // Three tips of 0.3 with notches at 0.1, six corners in all. The glow's radius is 0.25, so the
    // claws stick out of it by 0.05, and one of them points forward.
    hook->points_ = Spikes(3, 0.3f, 0.1f);
    auto* bullet = root->AddComponent<RopeCatchSkill>();
    bullet->moveSpeed = 150;
    bullet->amplitude = 0.8f;
    bullet->duration = 0.2f;
    return root;
}

// A taut glowing line one unit long that the rope's scale stretches.
engine::GameObject* BuildCatchRope(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("CatchRope", parent);
    // No sparks: the rope's stretched scale would stretch them too.
    GlowLook(root, "Line", ShapeKind::Rectangle, {1, 0.9f}, {1, 0.3f}, kRope);
    // Glow and core are both exactly 1 wide and differ only in height, so they still end together
    // however far the rope is stretched.
    auto* rope = root->AddComponent<CatchRope>();
    rope->moveSpeedForward = 100;
    rope->moveSpeedReturn = 250;
    return root;
}

// Three blows from three sides: straight in front, behind after a vanish that cuts through the opponent, and
// in front again after a vanish, each phase with a different strike.
engine::GameObject* BuildTeleportSkillControl(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("TeleportSkillControl", parent);
    AddSparks({.from = kVanish, .to = kCore, .burst = 24, .speed = {2, 5}, .size = {0.06f, 0.12f}, .life = {0.25f, 0.4f},
               .radius = 0.5f},
              LookChild(root, "Flash")->transform(), kAreaOrder + 2);
    auto* strike = root->AddComponent<TeleportSkillControl>();
    // The sign of TargetPosition.x picks the side: -14 is in front of the opponent, 14 behind. The
    // phases run -14, 14, -14, so the owner changes sides at each vanish, and only the second
    // phase hits on the way.
    strike->TeleportPhases = {
        {.SkillAnimation = "skill_teleport_strike_02", .TargetPosition = {-14, 0, 0},
         .DamageObject = Projectile{"Skills/DelayMultiHitSkillFix", 0.12f, {10, 0, 0}, false}, .NeedTeleportIn = false,
         .HitWhenTeleport = false},
        {.SkillAnimation = "skill_strike", .TargetPosition = {14, 0, 0}, .DamageObject = {}, .NeedTeleportIn = true,
         .HitWhenTeleport = true},
        {.SkillAnimation = "skill_strike_final", .TargetPosition = {-14, 0, 0},
         .DamageObject = Projectile{"Skills/ExplosionSkill", 0.3f, {10, 0, 0}, false}, .NeedTeleportIn = true,
         .HitWhenTeleport = false},
    };
    strike->timeToStartSound = 0.15f;
    strike->timeToLoopSound = 0.3f;
    strike->timeToEndSound = 0.1f;
    return root;
}

// The strike's box over a burst that shows where the owner reappears.
template <typename Strike>
Strike* BuildTeleportStrike(engine::GameObject* root, Color color, Projectile explosion) {
    // Shared by both teleport strikes: the box, the burst and the three animation phases are the
    // same. The caller supplies the colour and the follow-up skill, and sets its own delay on the
    // returned strike.
    AddBox(root, {1.6f, 1.6f});
    AddBurstLook(root, 1.2f, color);
    auto* strike = root->AddComponent<Strike>();
    strike->animPhase01 = "skill_teleport_strike_01";
    strike->animPhase02 = "skill_teleport_strike_02";
    strike->animPhase03 = "skill_teleport_strike_03";
    strike->targetPosTele = {-14, 0, 0};
    strike->explosionHitHard = explosion;
    return strike;
}

engine::GameObject* BuildSkillTeleportAndHitAndFireBullet(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("SkillTeleportAndHitAndFireBullet", parent);
    // Follows the strike with an explosion 10 units ahead. The sibling below uses a short flurry
    // at 6 instead, with a different delay field, which is why that one line is not part of the
    // shared builder.
    BuildTeleportStrike<SkillTeleportAndHitAndFireBullet>(root, kFireStrike, Projectile{"Skills/ExplosionSkill", 0, {10, 0, 0}, true})
        ->plusSec = 0.3f;
    return root;
}

engine::GameObject* BuildSkillTeleportAndHitAndMultiHit(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("SkillTeleportAndHitAndMultiHit", parent);
    BuildTeleportStrike<SkillTeleportAndHitAndMultiHit>(root, kVanish, Projectile{"Skills/DelayMultiHitSkillFix", 0, {6, 0, 0}, true})
        ->timeToSpawnBrokenHit = 0.3f;
    return root;
}

// Frost glitters off the throwing hand; the snowball is the move's other template.
engine::GameObject* BuildSkillThrowingSnowEvent(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("SkillThrowingSnowEvent", parent);
    // The slight downward gravity lets the frost sink from the hand. These sparks loop, so they
    // last as long as the throw itself.
    AddLoopingSparks(LookChild(root, "Frost"), {.from = kSnowGlow, .to = kCore, .rate = 30, .speed = {0.3f, 1}, .size = {0.05f, 0.1f},
                                                 .life = {0.2f, 0.4f}, .radius = 0.3f, .gravity = {0, -1}});
    auto* throwing = root->AddComponent<SkillThrowingSnowEvent>();
    throwing->AnimPhase01 = "skill_throw_snow_01";
    throwing->AnimPhase02 = "skill_throw_snow_02";
    throwing->plusSec = 0.2f;
    return root;
}

// --- projectiles: thrown, homing, falling and bursting shots ---

const Color kKi{1, 0.85f, 0.35f, 0.85f};
const Color kShot{0.55f, 0.9f, 1, 0.85f};
const Color kStar{1, 0.95f, 0.5f, 0.85f};
const Color kRocket{1, 0.4f, 0.55f, 0.85f};
const Color kFire{1, 0.4f, 0.1f, 0.85f};
const Color kRing{0.7f, 0.9f, 1, 0.5f};

// A glowing orb with a core over a box a little smaller; with `trail`, sparks stream behind it.
engine::GameObject* Orb(const char* name, engine::Transform* parent, float diameter, Color glow, bool blast, bool trail = true) {
    engine::GameObject* root = SkillRoot(name, parent);
    // The tag is set on request and not by name: KiBlast and UltimateKiBlast carry it, while
    // ExplosionBlast and UltimateKiBlastOnGround are plain orbs that code looking for tagged
    // blasts passes by.
    if (blast) root->SetTag(kKiBlastTag);
    AddBox(root, {diameter * 0.8f, diameter * 0.8f});
    engine::GameObject* look = GlowLook(root, "Look", ShapeKind::Ellipse, {diameter, diameter}, {diameter * 0.5f, diameter * 0.5f}, glow);
    if (!trail) return root;
    AddLoopingSparks(look, {.from = glow, .to = kCore, .rate = 40, .speed = {0.8f, 1.6f}, .size = {0.04f, 0.08f},
                            .life = {0.15f, 0.3f}, .direction = {-1, 0}, .spread = 35, .radius = diameter * 0.3f});
    return root;
}

engine::GameObject* BuildKiBlast(engine::Transform* parent) {
    // Thrown by the dozen: no trail.
    engine::GameObject* root = Orb("KiBlast", parent, 0.7f, kKi, true, false);
    root->AddComponent<KiBlast>();
    return root;
}

engine::GameObject* BuildUltimateKiBlast(engine::Transform* parent) {
    engine::GameObject* root = Orb("UltimateKiBlast", parent, 1.1f, kShot, true);
    auto* blast = root->AddComponent<UltimateKiBlast>();
    // Set after the component exists, as in the other builders, so the value replaces the class's
    // default. The skill must read it when it starts or moves, not while it wakes.
    blast->moveSpeed = 300;
    return root;
}

// An elongated shot that swells as it flies.
engine::GameObject* BuildBulletMoveForward(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("BulletMoveForward", parent);
    AddBox(root, {1.4f, 0.7f});
    engine::GameObject* look = GlowLook(root, "Look", ShapeKind::Capsule, {1.7f, 0.8f}, {1.2f, 0.35f}, kShot);
    AddLoopingSparks(look, {.from = kShot, .to = kCore, .rate = 50, .speed = {1, 2}, .size = {0.04f, 0.08f},
                            .life = {0.15f, 0.3f}, .direction = {-1, 0}, .spread = 25, .radius = 0.3f});
    auto* shot = root->AddComponent<BulletMoveForward>();
    // A normal move throws it: one normal hit that stops it, no grinding big hit.
    shot->moveSpeed = 120;
    shot->isScale = true;
    shot->scaleSpeed = 8;
    shot->maxScale = 28;
    return root;
}

// Starts and loops on the ki-ball skeleton before it homes in and curves onto the opponent.
engine::GameObject* BuildBulletMoveBezierSkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("BulletMoveBezierSkill", parent);
    AddBox(root, {0.8f, 0.8f});
    // No first animation is given here, so the ball stands still until the skill plays its start
    // and loop; the names below must exist in that skeleton.
    SkeletonLook(root, "Ball", "Skeletons/EffectKiBall", 1.4f);
    auto* shot = root->AddComponent<BulletMoveBezierSkill>();
    shot->StartAnimation = "start";
    shot->LoopAnimation = "loop";
    shot->timeToAction = 0.3f;
    // The shot waits 0.3 s at its spawn point and does not begin on the curve; the values after it
    // shape the later bend, whose height lies between 10 and 20.
    shot->isMoveBezier = false;
    shot->moveSpeed = 90;
    shot->timeToMoveBezier = 0.4f;
    shot->moveBezierSpeed = 1.6f;
    shot->minY = 10;
    shot->maxY = 20;
    // Normal moves throw it: it bursts into a short flurry, not an ultimate's big hit.
    shot->ExplosionHit = Projectile{"Skills/DelayMultiHitSkillFix", 0, {}, true};
    return root;
}

engine::GameObject* BuildBulletMoveAroundEnemySkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("BulletMoveAroundEnemySkill", parent);
    // Unlike the bezier shot with the same ball, this root gets no collider, so the template
    // brings no hit area with it.
    SkeletonLook(root, "Ball", "Skeletons/EffectKiBall", 1.4f);
    auto* shot = root->AddComponent<BulletMoveAroundEnemySkill>();
    shot->StartAnimation = "start";
    shot->LoopAnimation = "loop";
    return root;
}

engine::GameObject* BuildUltimateKiBlastOnGround(engine::Transform* parent) {
    engine::GameObject* root = Orb("UltimateKiBlastOnGround", parent, 1, kFire, false);
    auto* blast = root->AddComponent<UltimateKiBlastOnGround>();
    // The landing effect is given as a plain path here, not as a Projectile record, so it carries
    // no delay or offset.
    blast->HitPrefab = "Skills/DelayMultiHitSkill";
    blast->moveSpeed = 250;
    return root;
}

engine::GameObject* BuildStarDustSkill(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("StarDustSkill", parent);
    AddBox(root, {0.8f, 0.8f});
    AddBurstLook(root, 1.1f, kStar);
    auto* star = root->AddComponent<StarDustSkill>();
    star->moveSpeed = 110;
    // The star itself is a small box of 0.8; the larger hit area on impact belongs to the
    // explosion skill named here.
    star->HitSkill = "Skills/ExplosionSkill";
    return root;
}

// A rocket: a bright head with sparks streaming behind it.
engine::GameObject* BuildFirework(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("Firework", parent);
    AddBox(root, {0.6f, 0.6f});
    engine::GameObject* look = GlowLook(root, "Look", ShapeKind::Ellipse, {0.7f, 0.7f}, {0.3f, 0.3f}, kRocket);
    AddLoopingSparks(look, {.from = kRocket, .to = kCore, .rate = 60, .speed = {0.3f, 0.8f}, .size = {0.04f, 0.08f},
                            .life = {0.2f, 0.4f}, .gravity = {0, -1}});
    auto* rocket = root->AddComponent<Firework>();
    rocket->moveSpeed = 220;
    rocket->randomRadius = 10;
    // The two heights bound the rocket's climb and randomRadius spreads its course, so a salvo
    // does not fly as one. Keep the minimum below the maximum.
    rocket->minHeight = 20;
    rocket->maxHeight = 35;
    return root;
}

// A fire bullet over the ki-ball skeleton, whose finish is its burst on the ground.
engine::GameObject* BuildSkillRainFire(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("SkillRainFire", parent);
    // A flame trailing upward over a white core: the two shapes differ, so drawn here.
    engine::GameObject* look = LookChild(root, "Flame");
    // Raised by 0.3, the flame covers y from -0.3 to 0.9 while the core stays on the object's
    // centre, so most of the flame trails above the falling shot.
    AddShape(look, ShapeKind::Capsule, {0.6f, 1.2f}, kFire, kAreaOrder, {0, 0.3f});
    AddShape(look, ShapeKind::Ellipse, {0.3f, 0.3f}, kCore, kAreaOrder + 1);
    AddLoopingSparks(look, {.from = kFire, .to = kCore, .rate = 40, .speed = {0.5f, 1}, .size = {0.04f, 0.08f},
                            .life = {0.2f, 0.3f}, .direction = {0, 1}, .spread = 25, .radius = 0.15f});
    SkeletonLook(root, "Burst", "Skeletons/EffectKiBall", 0.8f);
    auto* fire = root->AddComponent<SkillRainFire>();
    fire->animFinish = "finish";
    fire->moveSpeed = 150;
    // Relative to the opponent's "BODY", so the fire lands within one unit of it in that space.
    // The root has no collider: the damage comes from the explosion left on the ground.
    fire->V2MinMaxSpawnPos = {-1, 1};
    fire->ExplosionHit = Projectile{"Skills/ExplosionSkill", 0, {}, true};
    return root;
}

// A ring that grows from its centre.
engine::GameObject* BuildKillSelf(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("KillSelf", parent);
    root->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    engine::GameObject* look = LookChild(root, "Ring");
    // Drawn with a radius of 1, so the scale of the look reads directly as a radius: scaled to 30
    // it matches targetRadius. The skill gets this transform to grow the ring.
    AddShape(look, ShapeKind::Ellipse, {2, 2}, kRing, kAreaOrder);
    AddShape(look, ShapeKind::Ellipse, {1.5f, 1.5f}, Color{1, 1, 1, 0.35f}, kAreaOrder + 1);
    AddLoopingSparks(look, {.from = kRing, .to = kCore, .rate = 60, .speed = {1, 2}, .size = {0.03f, 0.06f},
                            .life = {0.2f, 0.3f}, .radius = 0.9f});
    auto* ring = root->AddComponent<KillSelf>();
    ring->targetRadius = 30;
    ring->ringLook_ = look->transform();
    return root;
}

// Curves over onto the opponent and bursts there.
engine::GameObject* BuildExplosionBlast(engine::Transform* parent) {
    engine::GameObject* root = Orb("ExplosionBlast", parent, 1, kBlast, false);
    // The path bends through a height between 15 and 25, and timeToDestroy of 1.5 s limits its
    // life. It leaves the same explosion as the falling fire.
    auto* blast = root->AddComponent<ExplosionBlast>();
    blast->RandomYPos = true;
    blast->isMoveBezier = true;
    blast->moveBezierSpeed = 1.2f;
    blast->minMoveBezierY = 15;
    blast->maxMoveBezierY = 25;
    blast->timeToDestroy = 1.5f;
    blast->ExplosionHit = Projectile{"Skills/ExplosionSkill", 0, {}, true};
    return root;
}

engine::GameObject* BuildBulletSnow(engine::Transform* parent) {
    engine::GameObject* root = SkillRoot("BulletSnow", parent);
    AddBox(root, {0.8f, 0.8f});
    SkeletonLook(root, "Snowball", "Skeletons/EffectSnowball", 1.6f);
    auto* snow = root->AddComponent<BulletSnow>();
    snow->isPlayAnim = true;
    // Both names are animations of the snowball skeleton, which is built without a first one, so
    // isPlayAnim is what sets the ball in motion.
    snow->AnimPhase01 = "phase01";
    snow->AnimPhase02 = "phase02";
    snow->moveSpeed = 60;
    snow->explosionHitHard = Projectile{"Skills/ExplosionSkill", 0, {}, true};
    return root;
}

// Pairs a path with its builder. The path is only a view, so it must point at a string literal,
// which lives as long as the program; a temporary string would leave it dangling.
struct SkillTemplate {
    std::string_view path;
    engine::GameObject* (*build)(engine::Transform*);
};

// The single list of templates, built at the first call and shared from then on. A new skill needs
// a builder above and a row here; a builder without a row is compiled but cannot be reached by
// path.
const std::vector<SkillTemplate>& Templates() {
    static const std::vector<SkillTemplate> templates = {
        {"Skills/EnergyBeam", BuildEnergyBeam},
        {"Skills/EnergyBeamNew", BuildEnergyBeamNew},
        {"Skills/AutoDisableBodyCollider", BuildAutoDisableBodyCollider},
        {"Skills/DelayMultiHitSkill", BuildDelayMultiHitSkill},
        {"Skills/DelayMultiHitSkillFix", BuildDelayMultiHitSkillFix},
        {"Skills/ExplosionSkill", BuildExplosionSkill},
        {"Skills/BulletWaterExplosion", BuildBulletWaterExplosion},
        {"Skills/CriticalHitSkillControl", BuildCriticalHitSkillControl},
        {"Skills/TimeBreakControl", BuildTimeBreakControl},
        {"Skills/WhiteGlowControl", BuildWhiteGlowControl},
        {"Skills/ImmuteSkillControl", BuildImmuteSkillControl},
        {"Skills/ThunderSkillControl", BuildThunderSkillControl},
        {"Skills/EnergyGlobeControl", BuildEnergyGlobeControl},
        {"Skills/EnergyBall", BuildEnergyBall},
        {"Skills/EnergyBallSimple", BuildEnergyBallSimple},
        {"Skills/PointerEnergyBall", BuildPointerEnergyBall},
        {"Skills/GhostSkill", BuildGhostSkill},
        {"Skills/DashAndHitSkillControl", BuildDashAndHitSkillControl},
        {"Skills/RunAndHitSkillControl", BuildRunAndHitSkillControl},
        {"Skills/RunAndTeleportSkillControl", BuildRunAndTeleportSkillControl},
        {"Skills/CatchAndHitSkillControl", BuildCatchAndHitSkillControl},
        {"Skills/RopeCatchSkill", BuildRopeCatchSkill},
        {"Skills/CatchRope", BuildCatchRope},
        {"Skills/TeleportSkillControl", BuildTeleportSkillControl},
        {"Skills/SkillTeleportAndHitAndFireBullet", BuildSkillTeleportAndHitAndFireBullet},
        {"Skills/SkillTeleportAndHitAndMultiHit", BuildSkillTeleportAndHitAndMultiHit},
        {"Skills/SkillThrowingSnowEvent", BuildSkillThrowingSnowEvent},
        {"Skills/KiBlast", BuildKiBlast},
        {"Skills/UltimateKiBlast", BuildUltimateKiBlast},
        {"Skills/BulletMoveForward", BuildBulletMoveForward},
        {"Skills/BulletMoveBezierSkill", BuildBulletMoveBezierSkill},
        {"Skills/BulletMoveAroundEnemySkill", BuildBulletMoveAroundEnemySkill},
        {"Skills/UltimateKiBlastOnGround", BuildUltimateKiBlastOnGround},
        {"Skills/StarDustSkill", BuildStarDustSkill},
        {"Skills/Firework", BuildFirework},
        {"Skills/SkillRainFire", BuildSkillRainFire},
        {"Skills/KillSelf", BuildKillSelf},
        {"Skills/ExplosionBlast", BuildExplosionBlast},
        {"Skills/BulletSnow", BuildBulletSnow},
    };
    return templates;
}

}  // namespace

// Hands over the builder functions and not finished objects. It has to run before a skill is
// requested by path, as the builders refer to each other only through these names.
void RegisterSkillTemplates() {
    for (const SkillTemplate& entry : Templates())
        engine::Resources::RegisterTemplate(std::string(entry.path), entry.build);
}

// Reads the table directly, so it works whether or not the templates have been registered. The
// list is made once, and its views stay valid because they point at the literals in the table.
const std::vector<std::string_view>& SkillTemplatePaths() {
    static const std::vector<std::string_view> paths = engine::PathsOf(Templates());
    return paths;
}
