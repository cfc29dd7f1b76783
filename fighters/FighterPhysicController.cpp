/*
 * Turns the displacements gathered in m_NextMovement into one position change per fixed step.
 * FixedUpdate adds the jump or fall speed, lets CastGround and then CastSides correct the sum,
 * moves the transform and clears the sum. The casts test the place the capsule would reach, so
 * they adjust the displacement and not the position. The grounded flag left by one step decides
 * about gravity and jumps in the next.
 */
#include "fighters/FighterPhysicController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "fighters/BaseCharacter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A capsule that rests exactly on the ground reaches it at the very end of its ray; the skin keeps that
// contact from flickering with float rounding.
constexpr float kGroundSkin = 0.01f;

bool NameStartsWith(const engine::Collider2D* c, std::string_view prefix) {
    return c && c->gameObject()->name().starts_with(prefix);
}

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void FighterPhysicController::Awake() {
    m_Capsule = GetComponentInChildren<engine::CapsuleCollider2D>(true);
    m_PreviousPosition = m_CurrentPosition = XY(transform()->position());
    mCharacter = GetComponent<BaseCharacter>();
    StartRoutine(MeasureGroundLine());
}

// Until this has run, or when its ray finds nothing, the shadow keeps to kStartGroundYPos.
engine::Routine FighterPhysicController::MeasureGroundLine() {
    co_await engine::NextFrame{};
    auto hit = engine::Physics2D::Raycast({0, 1}, {0, -1}, 100, engine::LayerMask::GetMask({"MAP"}));
    if (hit) mGroundYPos = hit.point.y;
}

// Drops what was gathered while disabled; the next step has to find the ground again.
void FighterPhysicController::OnEnable() {
    m_NextMovement = {};
    isGrounded_ = false;
}

void FighterPhysicController::Move(engine::Vector2 movement) { m_NextMovement += movement; }

// Assigns instead of adding, so earlier moves of this step are lost while later Move calls still
// count.
void FighterPhysicController::GetHit(engine::Vector2 movement) {
    onAirMovement_ = {};
    m_NextMovement = movement;
}

void FighterPhysicController::Jump(engine::Vector2 jumpVec) {
    if (!isGrounded_ || becameGroundedThisFrame_) return;
    if (m_NextMovement.y <= -0.001f || m_NextMovement.y > 0) return;
    onAirMovement_ = jumpVec;
    isGrounded_ = false;
}

// Leaves m_NextMovement alone: displacement already gathered is applied from the new place.
void FighterPhysicController::Teleport(engine::Vector2 position) {
    m_PreviousPosition += position - m_CurrentPosition;
    m_CurrentPosition = position;
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({position.x, position.y, p.z});
    mForceUpdateCollision = true;
}

void FighterPhysicController::FixedUpdate() {
    float t = engine::Time::fixedDeltaTime();
    becameGroundedThisFrame_ = false;

    int g = mCharacter ? mCharacter->GravityEfforts() : 1;
    // Zero gravity effort also wipes the air speed, so a fighter hangs still and later falls from
    // rest. A grounded fighter with upward speed is let through.
    if ((isGrounded_ && onAirMovement_.y <= 0) || g == 0) {
        onAirMovement_ = {};
    } else if (g > 0) {
        // Speed changes before it is used: with gravity 1000, a 0.02 s step and effort 1, a jump
        // speed of 300 drops to 280 and moves 5.6.
        onAirMovement_.y -= mGravity * t * static_cast<float>(g);
        m_NextMovement += onAirMovement_ * t;
    }

    m_PreviousPosition = XY(transform()->position());
    bool moved = m_NextMovement.x != 0 || m_NextMovement.y != 0;
    // Without movement or a forced check the casts are skipped, and the ground and wall flags keep
    // their last values.
    if ((moved || mForceUpdateCollision) && m_Capsule) {
        mForceUpdateCollision = false;
        engine::Transform* ct = m_Capsule->transform();
        engine::Vector2 offset = XY(ct->TransformPoint({m_Capsule->offset().x, m_Capsule->offset().y, 0})) - m_PreviousPosition;
        engine::Vector3 scale = ct->lossyScale();
        float h = m_Capsule->size().y * std::fabs(scale.y) / 2;
        float w = m_Capsule->size().x * std::fabs(scale.x) / 2;
        // Ground first: it corrects m_NextMovement.y, so the side rays start at the corrected
        // height.
        CastGround(m_PreviousPosition + m_NextMovement + offset, h);
        CastSides(m_PreviousPosition + m_NextMovement + offset, w, h);
    }

    m_CurrentPosition = m_PreviousPosition + m_NextMovement;
    velocity_ = t > 0 ? (m_CurrentPosition - m_PreviousPosition) / t : engine::Vector2{};
    transform()->SetPosition({m_CurrentPosition.x, m_CurrentPosition.y, 0});
    m_NextMovement = {};
}

void FighterPhysicController::CastGround(engine::Vector2 centre, float halfHeight) {
    auto hit = engine::Physics2D::Raycast(centre, {0, -1}, halfHeight + kGroundSkin, engine::LayerMask::GetMask({"MAP"}));
    if (!hit) {
        isGrounded_ = false;
        return;
    }
    // Other map colliders leave the grounded flag as it was.
    if (!NameStartsWith(hit.collider, "bottom")) return;
    if (!isGrounded_) becameGroundedThisFrame_ = true;
    isGrounded_ = true;
    // Puts the capsule's foot on the hit point: ground at 0, half height 5 and centre at 4 add 1.
    m_NextMovement.y += hit.point.y + halfHeight - centre.y;
}

void FighterPhysicController::CastSides(engine::Vector2 centre, float halfWidth, float halfHeight) {
    isHitWall_ = false;
    if (m_NextMovement.x == 0) return;
    bool left = m_NextMovement.x < 0;
    engine::Vector2 dir{left ? -1.0f : 1.0f, 0};
    std::uint32_t mask = engine::LayerMask::GetMask({"WALL"}) | mOpponentLayerMask;
    auto hit = engine::Physics2D::Raycast(centre, dir, halfWidth, mask);
    // The second ray runs 0.1 above the foot and catches what is too low for the centre ray.
    if (!hit) hit = engine::Physics2D::Raycast({centre.x, centre.y - halfHeight + 0.1f}, dir, halfWidth, mask);
    if (!hit) return;

    bool wall = NameStartsWith(hit.collider, left ? "left" : "right");
    if (wall) isHitWall_ = true;
    if (!wall && !StopsAt(hit, left)) return;
    engine::Bounds b = hit.collider->bounds();
    // Moving right by 3 to centre 49 with half width 2, a face at 50 allows 48, so the movement
    // shrinks to 2.
    float face = left ? b.max().x + halfWidth : b.min().x - halfWidth;
    m_NextMovement.x += face - centre.x;
}

bool FighterPhysicController::StopsAt(const engine::RaycastHit2D& hit, bool movingLeft) const {
    int layer = hit.collider->gameObject()->layer();
    // Equality means the mask must hold exactly one layer; with several, no opponent would stop
    // the fighter.
    if (layer < 0 || mOpponentLayerMask != (1u << layer)) return false;
    BaseCharacter* opponent = mCharacter ? mCharacter->Opponent() : nullptr;
    if (!opponent) return false;
    float ox = opponent->transform()->position().x, x = transform()->position().x;
    // An opponent behind or at the same x does not block, so overlapping fighters can separate.
    if (movingLeft ? ox >= x : ox <= x) return false;
    // A fighter knocked back by a hard hit passes the opponent.
    return mCharacter->stateID() != StateID::HitHardStateID;
}

void FighterPhysicController::Update() { UpdateShadow(); }

void FighterPhysicController::UpdateShadow() {
    if (!mShadow) return;
    // The cap stops the scale at zero; 25 above the ground with a limit of 100 gives three
    // quarters of ShadowMaxScale.
    float height = std::min(sMaxHighShadow, transform()->position().y - mGroundYPos);
    float s = ShadowMaxScale * (1 - height / sMaxHighShadow);
    mShadow->SetLocalScale({s, s, 0});
    mShadow->SetRotation(0);
    engine::Vector3 p = mShadow->position();
    mShadow->SetPosition({p.x, mGroundYPos, p.z});
}
