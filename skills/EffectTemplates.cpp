/*
 * Builds short visual effects from flashing shapes and sparks, all described by one table of
 * looks. Registration gives the resource system one builder per row under the row's path, and
 * objects are made only inside that builder. It creates a root that carries the base scale, the
 * lifetime and any drift, then adds the row's flashes and sparks to it, so the whole effect is
 * placed and removed through the root. The path list is drawn from the same table, so a new row
 * reaches both.
 */
#include "skills/EffectTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "skills/AutoDestroyFX.h"
#include "skills/AutoMoveFX.h"
#include "skills/AutoRotate.h"
#include "skills/SparkLayer.h"

#include <cmath>
#include <string>

namespace {

using engine::Color;
using engine::FloatRange;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Effects draw over the fighters.
constexpr int kEffectOrder = 50;
// One way of a pulse; growing and shrinking back takes 0.7 s.
constexpr float kPulseTime = 0.35f;

// A shape that flashes: it grows to `growTo` times its size and fades out over `fadeTime`, or, with
// `pulse`, breathes between its size and `growTo` for as long as the effect lives.
struct FlashLayer {
    ShapeKind kind = ShapeKind::Ellipse;
    // The polygon rows of the table leave this at its default and set their extent through
    // `points`.
    Vector2 size{0.3f, 0.3f};
    Color color = Color::White();
    // A factor on the object's scale, not a size: a 0.25 wide flash with 1.6 ends 0.4 wide, before
    // the root's own scale.
    float growTo = 1.5f;
    // Not used by a pulsing layer, which keeps its alpha.
    float fadeTime = 0.25f;
    float rotation = 0;
    std::vector<Vector2> points{};  // polygon outline
    bool pulse = false;
    float spin = 0;  // degrees per second, real time
};

struct EffectLook {
    // Views a string literal, which lasts for the whole run, so copies of a look can outlive the
    // table they came from.
    std::string_view path;
    // Seconds until the root is removed with everything under it. It has to be longer than the
    // row's fades, or a flash would be cut off while still visible; every fading row in the table
    // keeps to this.
    float lifeTime = 1;
    std::vector<FlashLayer> flashes{};
    std::vector<SparkLayer> sparks{};
    float baseScale = 1;  // for effects spawned without the fighter-scale step
    Vector3 drift{};      // world units per second
};

// Walks once round the outline, starting straight up and alternating outer and inner radius, so n
// tips give 2n points spaced 180/n degrees apart. Star(4, 0.3, 0.07) has 8 points 45 degrees
// apart: the first is (0, 0.3), the second lies at 135 degrees, 0.07 from the centre.
std::vector<Vector2> Star(int tips, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < tips * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float angle = engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(tips) + engine::Mathf::PI / 2;
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

// With equal radii the tips vanish and the 6 points, 60 degrees apart, form a regular hexagon with
// a corner at the top.
std::vector<Vector2> Hexagon(float radius) { return Star(3, radius, radius); }

const Color kWhite{1, 1, 1, 1};
const Color kSpark{1, 0.95f, 0.6f, 1};
const Color kOrange{1, 0.55f, 0.15f, 1};
const Color kGold{1, 0.8f, 0.2f, 1};
const Color kCyan{0.4f, 0.9f, 1, 1};
const Color kBlue{0.2f, 0.45f, 1, 1};
const Color kMagenta{1, 0.3f, 0.85f, 1};
// An alpha below 1 is where the fade starts from, so dust and smoke flashes are see-through from
// their first frame.
const Color kDust{0.72f, 0.65f, 0.55f, 0.8f};
const Color kSmoke{0.6f, 0.6f, 0.62f, 0.6f};
const Color kRock{0.45f, 0.36f, 0.28f, 1};

// Makes a new table on each call, so callers must copy what they want to keep beyond it.
std::vector<EffectLook> Looks() {
    using K = ShapeKind;
    // The rows name their fields, and C++20 requires such names in declaration order, so moving a
    // field in FlashLayer, SparkLayer or EffectLook means reordering the rows too. Some values
    // belong together: HitSlash throws its sparks along (0.82, 0.57), which is the 35 degrees its
    // streak is turned by, and the two dashes differ only in the sign of their spark direction.
    return {
        {.path = "Effects/HitPunch", .lifeTime = 0.45f,
         .flashes = {{.size = {0.25f, 0.25f}, .color = kSpark, .growTo = 1.6f, .fadeTime = 0.2f},
                     {.kind = K::Polygon, .color = kWhite, .growTo = 1.3f, .points = Star(4, 0.3f, 0.07f)}},
         .sparks = {{.from = kSpark, .to = kOrange, .burst = 10, .speed = {1.5f, 3}}}},
        {.path = "Effects/HitHeavy", .lifeTime = 0.6f,
         .flashes = {{.size = {0.4f, 0.4f}, .color = kOrange, .growTo = 1.8f, .fadeTime = 0.3f},
                     {.kind = K::Polygon, .color = kSpark, .growTo = 1.4f, .fadeTime = 0.3f, .points = Star(6, 0.45f, 0.1f)}},
         .sparks = {{.from = kSpark, .to = kOrange, .burst = 18, .speed = {2, 4}, .size = {0.06f, 0.1f}, .life = {0.25f, 0.4f}}}},
        {.path = "Effects/HitUltimate", .lifeTime = 0.8f,
         .flashes = {{.size = {0.6f, 0.6f}, .color = kGold, .growTo = 2.2f, .fadeTime = 0.45f},
                     {.kind = K::Polygon, .color = kWhite, .growTo = 1.5f, .fadeTime = 0.4f, .points = Star(8, 0.6f, 0.15f)}},
         .sparks = {{.from = kWhite, .to = kGold, .burst = 28, .speed = {2.5f, 5}, .size = {0.07f, 0.12f}, .life = {0.3f, 0.5f}}}},
        {.path = "Effects/HitKi", .lifeTime = 0.5f,
         .flashes = {{.size = {0.35f, 0.35f}, .color = kCyan, .growTo = 1.7f, .fadeTime = 0.25f}},
         .sparks = {{.from = kCyan, .to = kBlue, .burst = 14, .speed = {1.5f, 3.5f}}}},
        {.path = "Effects/HitCounter", .lifeTime = 0.5f,
         .flashes = {{.size = {0.35f, 0.35f}, .color = kMagenta, .growTo = 1.8f, .fadeTime = 0.3f},
                     {.kind = K::Polygon, .color = kWhite, .growTo = 1.4f, .rotation = 45, .points = Star(4, 0.4f, 0.08f)}},
         .sparks = {{.from = kWhite, .to = kMagenta, .burst = 12, .speed = {1.5f, 3}}}},
        {.path = "Effects/HitStun", .lifeTime = 0.7f,
         .flashes = {{.size = {0.2f, 0.2f}, .color = kSpark, .growTo = 1.5f, .fadeTime = 0.2f}},
         .sparks = {{.from = kSpark, .to = kGold, .burst = 6, .speed = {0.6f, 1.2f}, .size = {0.08f, 0.1f}, .life = {0.45f, 0.6f},
                     .gravity = {0, -2}}}},
        {.path = "Effects/HitSlash", .lifeTime = 0.35f,
         .flashes = {{.kind = K::Capsule, .size = {0.7f, 0.06f}, .color = kWhite, .growTo = 1.3f, .fadeTime = 0.2f, .rotation = 35}},
         .sparks = {{.from = kWhite, .to = kCyan, .burst = 8, .speed = {2, 3.5f}, .direction = {0.82f, 0.57f}, .spread = 20}}},
        {.path = "Effects/CounterFlash", .lifeTime = 0.4f,
         .flashes = {{.size = {0.5f, 0.5f}, .color = kWhite, .growTo = 2, .fadeTime = 0.3f},
                     {.kind = K::Polygon, .color = kMagenta, .growTo = 1.5f, .fadeTime = 0.3f, .points = Star(4, 0.55f, 0.1f)}}},
        {.path = "Effects/KiMuzzle", .lifeTime = 0.4f,
         .flashes = {{.size = {0.3f, 0.3f}, .color = kCyan, .growTo = 1.5f, .fadeTime = 0.25f}},
         .sparks = {{.from = kWhite, .to = kCyan, .burst = 8, .speed = {1.5f, 3}, .direction = {1, 0}, .spread = 35}}},
        {.path = "Effects/UltimateCharge", .lifeTime = 3.2f,
         .flashes = {{.size = {0.3f, 0.3f}, .color = kCyan, .growTo = 1.2f, .pulse = true},
                     {.kind = K::Polygon, .color = {0.8f, 0.95f, 1, 0.6f}, .growTo = 1.1f, .points = Star(6, 0.45f, 0.3f), .pulse = true, .spin = 180}},
         .sparks = {{.from = kWhite, .to = kCyan, .rate = 25, .emitFor = 3, .speed = {0.3f, 0.8f}, .life = {0.4f, 0.7f}, .radius = 0.4f}}},
        {.path = "Effects/UltimateAura", .lifeTime = 3.4f,
         .flashes = {{.size = {0.9f, 1.6f}, .color = {0.5f, 0.85f, 1, 0.35f}, .growTo = 1.08f, .pulse = true}},
         .sparks = {{.from = kWhite, .to = kCyan, .rate = 40, .emitFor = 3.3f, .speed = {1, 2}, .life = {0.5f, 0.8f}, .spread = 15,
                     .radius = 0.5f}}},
        {.path = "Effects/SuperAura", .lifeTime = 1.5f,
         .flashes = {{.size = {0.8f, 0.8f}, .color = kGold, .growTo = 3, .fadeTime = 1}},
         .sparks = {{.from = kWhite, .to = kGold, .burst = 30, .speed = {2, 4}, .life = {0.4f, 0.6f}},
                    {.from = kSpark, .to = kGold, .rate = 20, .emitFor = 1, .speed = {1, 2}, .life = {0.4f, 0.6f}, .spread = 15,
                     .radius = 0.5f}}},
        {.path = "Effects/Jump", .lifeTime = 0.5f,
         .flashes = {{.size = {0.6f, 0.12f}, .color = kDust, .growTo = 1.8f, .fadeTime = 0.35f}},
         .sparks = {{.from = kDust, .to = kDust, .burst = 8, .speed = {0.5f, 1}, .life = {0.3f, 0.45f}, .spread = 80, .gravity = {0, -1}}},
         .baseScale = 20},
        {.path = "Effects/MoveDust", .lifeTime = 0.4f,
         .sparks = {{.from = kDust, .to = kDust, .burst = 5, .speed = {0.3f, 0.6f}, .life = {0.25f, 0.35f}, .spread = 60}}},
        {.path = "Effects/Smoke", .lifeTime = 1,
         .flashes = {{.size = {0.4f, 0.4f}, .color = kSmoke, .growTo = 1.8f, .fadeTime = 0.8f}},
         .sparks = {{.from = kSmoke, .to = kSmoke, .burst = 6, .speed = {0.2f, 0.5f}, .size = {0.12f, 0.2f}, .life = {0.6f, 0.9f}}},
         .baseScale = 20, .drift = {0, 3, 0}},
        {.path = "Effects/DashForward", .lifeTime = 0.4f,
         .flashes = {{.kind = K::Capsule, .size = {0.8f, 0.04f}, .color = {1, 1, 1, 0.7f}, .growTo = 1.2f, .fadeTime = 0.3f}},
         .sparks = {{.from = kWhite, .to = kWhite, .burst = 6, .speed = {1, 2}, .direction = {-1, 0}, .spread = 10, .radius = 0.2f}}},
        {.path = "Effects/DashBack", .lifeTime = 0.4f,
         .flashes = {{.kind = K::Capsule, .size = {0.8f, 0.04f}, .color = {1, 1, 1, 0.7f}, .growTo = 1.2f, .fadeTime = 0.3f}},
         .sparks = {{.from = kWhite, .to = kWhite, .burst = 6, .speed = {1, 2}, .direction = {1, 0}, .spread = 10, .radius = 0.2f}}},
        {.path = "Effects/GroundSmash", .lifeTime = 0.8f,
         .flashes = {{.size = {1, 0.2f}, .color = kDust, .growTo = 2, .fadeTime = 0.6f}},
         .sparks = {{.from = kRock, .to = kRock, .burst = 14, .speed = {2, 4}, .size = {0.06f, 0.1f}, .life = {0.4f, 0.6f}, .spread = 60,
                     .gravity = {0, -12}}}},
        {.path = "Effects/BlockSpark", .lifeTime = 0.35f,
         .flashes = {{.kind = K::Polygon, .color = {0.6f, 0.8f, 1, 0.85f}, .growTo = 1.3f, .points = Hexagon(0.35f)}},
         .sparks = {{.from = kWhite, .to = kBlue, .burst = 8, .speed = {1.5f, 2.5f}}}},
        {.path = "Effects/WallHit", .lifeTime = 0.6f,
         .flashes = {{.kind = K::Polygon, .color = {0.9f, 0.9f, 0.85f, 0.9f}, .growTo = 1.2f, .fadeTime = 0.4f, .points = Star(5, 0.35f, 0.1f)}},
         .sparks = {{.from = kDust, .to = kDust, .burst = 12, .speed = {1, 2.5f}, .life = {0.3f, 0.5f}, .direction = {1, 0}, .spread = 70}}},
    };
}

// Each layer gets an object of its own under the root, because rotation, spin and the scale tween
// all act on the transform and would otherwise disturb the other layers.
void AddFlash(const FlashLayer& look, engine::Transform* root) {
    engine::GameObject* object = engine::CreateGameObject("Flash", root);
    object->transform()->SetLocalRotation(look.rotation);
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->kind_ = look.kind;
    shape->size_ = look.size;
    shape->points_ = look.points;
    shape->SetColor(look.color);
    // Additive colours are added to what lies behind them, so a flash can brighten the picture but
    // not darken it; even the dust and smoke tones act as light.
    shape->SetBlendMode(engine::BlendMode::Additive);
    shape->SetSortingOrder(kEffectOrder);
    // The component is added only when needed; at 180 degrees per second the charge star turns
    // once in 2 s.
    if (look.spin != 0) object->AddComponent<AutoRotate>()->Speed = look.spin;
    if (look.pulse) {
        // The endless back-and-forth has no finish of its own, and returning here skips the fade,
        // so a pulsing layer stays visible until the root is removed.
        engine::tween::Scale(object->transform(), look.growTo, kPulseTime).SetLoops(-1, engine::tween::LoopType::Yoyo);
        return;
    }
    // Growth and fade share one duration, so the shape reaches its full size just as it becomes
    // fully transparent.
    engine::tween::Scale(object->transform(), look.growTo, look.fadeTime);
    engine::tween::Fade(shape, 0, look.fadeTime);
}

engine::GameObject* Build(const EffectLook& look, engine::Transform* parent) {
    // Keeps the part after the last slash: "Effects/HitPunch" gives "HitPunch". Without a slash
    // rfind returns npos, and adding 1 wraps it to 0, which keeps the whole path.
    std::string_view name = look.path.substr(look.path.rfind('/') + 1);
    engine::GameObject* root = engine::CreateGameObject(std::string(name), parent);
    // Scales all the layers together: with a base scale of 20 the jump flash, 0.6 wide, starts at
    // 12 units and grows to 21.6, before any scale of the parent.
    root->transform()->SetLocalScale(engine::Vector3::one() * look.baseScale);
    // The lifetime is what removes every effect: nothing else is asked to.
    root->AddComponent<AutoDestroyFX>()->lifeTime = look.lifeTime;
    // A row without drift gets no mover at all.
    if (look.drift.Magnitude() > 0) {
        auto* move = root->AddComponent<AutoMoveFX>();
        move->moveDirection = look.drift;
        // The drift vector already holds the whole velocity, so the speed is left at 1. Smoke,
        // with (0, 3, 0) and a life of 1 s, rises about 3 units.
        move->speed = 1;
    }
    for (const FlashLayer& flash : look.flashes) AddFlash(flash, root->transform());
    // One order above the flashes, 51 against 50, so that sparks are drawn over the shapes of
    // their own effect.
    for (const SparkLayer& spark : look.sparks) AddSparks(spark, root->transform(), kEffectOrder + 1);
    return root;
}

}  // namespace

void RegisterEffectTemplates() {
    // The table is a temporary that ends with this loop, so each builder captures its own copy of
    // the look; a reference would dangle by the time the effect is spawned.
    for (const EffectLook& look : Looks())
        engine::Resources::RegisterTemplate(std::string(look.path), [look](engine::Transform* parent) { return Build(look, parent); });
}

const std::vector<std::string_view>& EffectTemplatePaths() {
    // Built on the first call and kept, so the returned reference stays valid afterwards. The
    // table itself is gone by then, but the views point at string literals and not into it.
    static const std::vector<std::string_view> paths = engine::PathsOf(Looks());
    return paths;
}
