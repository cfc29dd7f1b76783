#pragma once
// Moves a fighter: a kinematic controller, not a physics body. States and special moves gather displacements
// (Move), start jumps, replace the displacement by a hit push or place the fighter; each fixed step applies
// gravity, stops at the ground, the walls and the opponent with ray casts, and moves the transform. It also
// keeps the shadow on the ground line. Disabling it stops all movement of a benched fighter.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class CapsuleCollider2D;
class Transform;
struct RaycastHit2D;
}  // namespace engine

class BaseCharacter;

class FighterPhysicController : public engine::Behaviour {
public:
    static inline float sMaxHighShadow = 100;  // height above ground at which the shadow vanishes
    static constexpr float kStartGroundYPos = 22.505f;

    // Callers pass speed x frame time.
    void Move(engine::Vector2 movement);
    // A hit stops a jump or fall and sets this step's displacement.
    void GetHit(engine::Vector2 movement);
    // Only on the ground, not in the step of landing, and while nothing else moves the fighter vertically.
    void Jump(engine::Vector2 jumpVec);
    // Places the fighter without a velocity; the next step runs its collision casts.
    void Teleport(engine::Vector2 position);
    void ForceUpdateCollision() { mForceUpdateCollision = true; }

    engine::CapsuleCollider2D* PhysicCollider() const { return m_Capsule.get(); }
    bool IsGrounded() const { return isGrounded_; }
    bool IsHitWall() const { return isHitWall_; }
    bool BecameGroundedThisFrame() const { return becameGroundedThisFrame_; }
    engine::Vector2 Velocity() const { return velocity_; }
    engine::Vector2 OnAirMovement() const { return onAirMovement_; }
    float GroundYPos() const { return mGroundYPos; }

    // Set by the fighter template.
    std::uint32_t mOpponentLayerMask = 0;
    engine::Ref<engine::Transform> mShadow;
    float ShadowMaxScale = 1;
    float mGravity = 1000;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine MeasureGroundLine();
    void CastGround(engine::Vector2 centre, float halfHeight);
    void CastSides(engine::Vector2 centre, float halfWidth, float halfHeight);
    bool StopsAt(const engine::RaycastHit2D& hit, bool movingLeft) const;
    void UpdateShadow();

    engine::Ref<engine::CapsuleCollider2D> m_Capsule;
    engine::Vector2 m_PreviousPosition, m_CurrentPosition;
    engine::Vector2 m_NextMovement;
    bool isGrounded_ = false;
    bool isHitWall_ = false;
    bool becameGroundedThisFrame_ = false;
    engine::Vector2 velocity_;
    float mGroundYPos = kStartGroundYPos;
    engine::Vector2 onAirMovement_;
    engine::Ref<BaseCharacter> mCharacter;
    bool mForceUpdateCollision = false;
};
