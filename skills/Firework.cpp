/*
 * Flies in two tweened legs: StartSkill jumps to a raised point, and that tween's completion calls
 * Dive, which moves in a straight line to the opponent. The static sSyncTime makes the fireworks
 * of one volley hold their dives for a common moment. Update tests contacts during both legs, and
 * a contact or the end of the dive leads to Explode, which raises isEndSkill so that the blast
 * happens once.
 */
#include "skills/Firework.h"

#include "battle/BattleCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "fighters/BaseCharacter.h"

#include <algorithm>
#include <cmath>

float Firework::sSyncTime = std::numeric_limits<float>::lowest();

namespace {

constexpr float kVolleyWindow = 3;  // a volley older than this is over
constexpr float kVolleyDelay = 1.5f;
constexpr float kMinRatio = 0.45f;

float CameraRatio() {
    auto* camera = engine::FindObjectOfType<BattleCamera>();
    // The floor of 0.45 also serves when there is no camera.
    return std::max(camera ? camera->CurrentCameraRatio() : 0.0f, kMinRatio);
}

engine::Vector2 InsideUnitCircle() { return engine::Random::insideUnitCircle(); }

}  // namespace

void Firework::Awake() { hitCollider = GetComponent<engine::Collider2D>(); }

void Firework::StartSkill(BaseCharacter* owner) {
    float now = engine::Time::time();
    // Opened at time 10, a volley dives at 11.5. A firework started at 14 still joins it, while
    // one at 14.6 finds it over (11.5 < 11.6) and sets 16.1.
    if (sSyncTime < now - kVolleyWindow) sSyncTime = now + kVolleyDelay;
    BaseSkill::StartSkill(owner);
    isEndSkill = false;
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    float ratio = CameraRatio();
    engine::Vector3 own = transform()->position();
    engine::Vector3 opponent = OpponentPosition();
    engine::Vector2 scatter = InsideUnitCircle() * (randomRadius * ratio);
    // Folded upwards, so scatter never lowers the mid point.
    scatter.y = std::abs(scatter.y);
    // With the default heights and a ratio of 1, the point lies 7 to 10 above the opponent before
    // scatter.
    engine::Vector3 mid{own.x + (opponent.x - own.x) / 3 + scatter.x,
                        opponent.y + maxHeight * ratio + engine::Random::Range(minHeight * ratio, maxHeight * ratio) + scatter.y,
                        own.z};
    float jump = engine::Random::Range(minHeight * ratio, maxHeight * ratio);
    float duration = std::abs(mid.x - own.x) / (moveSpeed * 0.3f);
    engine::tween::Jump(transform(), mid, jump, 1, duration).OnComplete([this] { Dive(); });
}

void Firework::Dive() {
    if (!engine::IsAlive(this)) return;
    float ratio = CameraRatio();
    engine::Vector3 own = transform()->position();
    engine::Vector2 scatter = InsideUnitCircle() * (randomRadius * 0.5f * ratio);
    // The target is fixed before the wait, so the dive doesn't follow an opponent who moves later.
    engine::Vector3 target = OpponentPosition({scatter.x, scatter.y, 0});
    target.z = own.z;
    float duration = std::abs(target.x - own.x) / moveSpeed;
    // A latecomer whose volley time has passed gets 0 and dives at once.
    float wait = std::max(sSyncTime - engine::Time::time(), 0.0f);
    engine::tween::Move(transform(), target, duration).SetEase(engine::tween::Ease::Linear).SetDelay(wait).OnComplete([this] {
        if (engine::IsAlive(this) && !isEndSkill) Explode(transform()->position());
    });
}

void Firework::Update() {
    if (IsStarted() && !isEndSkill) TestContacts();
}

void Firework::TestContacts() {
    engine::Collider2D* area = hitCollider.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind == ContactKind::KiBlast || contact.kind == ContactKind::Beam) {
            Explode(contact.Point());
            return;
        }
        if (contact.kind == ContactKind::Fighter) {
            if (hitData) contact.victim->OnGetHit(*hitData, contact.Point());
            BattleCamera::Shake(1.5f, 0.5f);
            Explode(contact.Point());
            return;
        }
    }
}

void Firework::Explode(engine::Vector3 point) {
    if (hitData) SpawnHitFx(*hitData, point);
    isEndSkill = true;
    engine::Destroy(gameObject());
}

void Firework::OnDestroy() {
    // The tweens move this transform and their callbacks capture this object, so they must not
    // outlive it.
    engine::tween::KillTweensOf(transform());
    BaseSkill::OnDestroy();
}
