#pragma once
// Base of the special-move components that the fighter states spawn and start with the fighter as owner, and
// the conventions every family shares: the target mask, contact sorting, hit delivery and the owner reports.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit2D.h"
#include "fighters/HitData.h"
#include "fighters/SpawnRecords.h"
#include "fighters/StateID.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class BaseCharacter;
namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::skeleton {
class AnimationState;
}

// Tags of the skill objects that other skills react to.
inline constexpr const char* kKiBlastTag = "KI_BLAST";
inline constexpr const char* kKiBeamTag = "KI_BEAM";

class BaseSkill : public engine::Behaviour {
public:
    // What a contact result is to a skill.
    enum class ContactKind { Self, KiBlast, Beam, Fighter, Other };
    struct Contact {
        ContactKind kind = ContactKind::Other;
        engine::RaycastHit2D hit;
        BaseSkill* skill = nullptr;       // the blast or the beam
        BaseCharacter* victim = nullptr;  // the fighter of a hurt area
        engine::Vector3 Point() const { return {hit.point.x, hit.point.y, 0}; }
    };

    void OnEnable() override { isStarted_ = false; }
    // Sets the owner, looks at the skill's own layer and the owner's opponents, and marks the skill started.
    virtual void StartSkill(BaseCharacter* owner);
    // The owner before a delayed start.
    virtual void ForceOwner(BaseCharacter* owner);
    virtual void SetHitDataIndex(HitDataIndexName /*normalHit*/, HitDataIndexName /*hardHit*/) {}
    // The beam struggle: the owner's taps, the other beam's push, and whether a fighter stands ahead.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    virtual void OppenentPushSpeed(float /*speed*/) {}
    virtual bool CanHitOppenent() { return false; }
    // A bigger skill swallows this one; only blasts go.
    virtual void GetDestroy() {}

    bool IsStarted() const { return isStarted_; }
    std::uint32_t targetMask() const { return targetMask_; }
    BaseCharacter* owner() const;

    // Sends the three flags to whatever state the owner is in now.
    void Report(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) const;
    void ReportEnd() const { Report(true, false, false); }

    // An overlap of a turned box with the target mask, nearest first.
    std::vector<engine::RaycastHit2D> OverlapBox(engine::Vector2 centre, engine::Vector2 size, float angle) const;
    Contact Classify(const engine::RaycastHit2D& hit) const;
    // Sorted results, each victim once (the first of its colliders); valid until the skill's next query.
    const std::vector<Contact>& Contacts(engine::Vector2 centre, engine::Vector2 size, float angle) const;
    const std::vector<Contact>& CircleContacts(engine::Vector2 centre, float radius, engine::Vector2 direction,
                                               float distance) const;
    const std::vector<Contact>& RayContacts(engine::Vector2 origin, engine::Vector2 direction, float distance) const;
    // The same over a collider's bounds, turned by `angle`.
    const std::vector<Contact>& ContactsOf(const engine::Collider2D& area, float angle) const;

    // The victim takes the hit at the point; a positive amplitude shakes the camera and spawns the hit's effect.
    void DeliverHit(BaseCharacter* victim, const HitData& hit, engine::Vector3 point, float shakeAmplitude = 0,
                    float shakeDuration = 0) const;
    // The contact point kept on the attacker's side of the hurt area, seen from the reference.
    static engine::Vector3 TruncatedPoint(engine::Vector2 reference, const engine::RaycastHit2D& hit);
    // The hit's effect at the point, through the owner's effect spawner.
    void SpawnHitFx(const HitData& hit, engine::Vector3 point) const;
    // The owner's hit definition of its current level (the definition's own record); null when the level
    // lacks it, logged once for each index.
    HitData* OwnerHit(HitDataIndexName index) const;
    // Makes a further skill from a template at a world position facing `right`; null when it cannot.
    BaseSkill* SpawnSkill(const std::string& prefab, engine::Vector3 position, engine::Vector2 right) const;
    // A projectile's explosion: the record's skill at this skill's position plus the offset (x along its right
    // axis), facing the same way and started with the owner. A missing template is logged once; null then.
    BaseSkill* SpawnExplosion(const Projectile& record) const;
    // Whether the template is registered; a missing one is logged once.
    static bool HasChildTemplate(const std::string& prefab);
    // Whether this is the first report of a missing template, so each is logged once per run.
    static bool FirstReportOfMissing(const std::string& prefab) { return reportedMissing_.insert(prefab).second; }
    // Forgets the reported templates, for a fresh run in tests.
    static void ForgetReportedMissing() { reportedMissing_.clear(); }
    // A child skill made from the template at the point, facing `right`, and started with the owner; a
    // missing template is logged once and gives null.
    BaseSkill* StartChild(const std::string& prefab, engine::Vector3 at, engine::Vector2 right) const;
    // A damage object of the owner's: the record's skill at the owner's spawn point for its offset, facing the
    // opponent, started with the owner; kept in `kept` unless it ends itself. Null when it cannot be made.
    BaseSkill* SpawnOwnerProjectile(const Projectile& bullet, std::vector<engine::Ref<engine::GameObject>>& kept) const;
    // Destroys what is left of the kept objects.
    static void DestroyKept(std::vector<engine::Ref<engine::GameObject>>& kept);
    // Plays one of the skill's own skeleton animations on track 0; its length, 0 without a skeleton or the
    // animation.
    float PlayOwnAnimation(const std::string& name, bool loop);
    // The skill removed through its owner's effect spawner (or at once without an owner).
    void Despawn();
    // The direction of travel the spawner gave.
    engine::Vector2 Right() const;
    void FaceAlong(engine::Vector2 direction) { FaceAlong(transform(), direction); }
    // Turns the object's right axis along the direction; no direction leaves it as it is.
    static void FaceAlong(engine::Transform* object, engine::Vector2 direction);
    // The "BODY" position of the owner or of the opponent team's active fighter; the skill's own without one.
    engine::Vector3 OwnerBodyPosition() const;
    engine::Vector3 OpponentBodyPosition() const;
    // The quadratic curve from p0 to p2 bent toward p1, at t (not capped: past 1 it runs on along the curve).
    static engine::Vector3 BezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t);
    // One frame along the curve from p0 bent toward p1 onto the opponent's body (p2 follows it): t grows by
    // speed x frame time, the skill moves to the point and faces along its step.
    void StepAlongCurve(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2& p2, float& t, float speed);
    // The owner's hurt box on or off (the skill's invulnerability).
    void SetOwnerBodyCollider(bool enabled) const;
    // Invulnerability that this skill owns: taken off here, given back by RestoreOwnerBody, or when the skill
    // goes before it gave it back while its owner lives.
    void TakeOwnerBody();
    void RestoreOwnerBody();
    void OnDestroy() override;

    bool OwnerIn(StateID id) const;
    // The z angle of the owner's "BODY", which turns the strike boxes.
    float OwnerBodyAngle() const;
    // Seconds of the animation on track 0 of the owner's skeleton; 0 without one.
    float OwnerTrackEnd() const;
    // Plays the animation once on the owner; the length of what plays on its track 0 then.
    float PlayOwnerOnce(const std::string& animation) const;
    // The animation state of the owner's skeleton; null without one.
    engine::skeleton::AnimationState* OwnerAnimationState() const;
    // The unit direction in the plane from the skill to `target` (level: no height); the owner's facing when
    // there is no direction to take.
    engine::Vector3 AimAt(engine::Vector3 target, bool level = false) const;
    // The opponent team's active fighter's position plus `offset`; the skill's own position without one.
    engine::Vector3 OpponentPosition(engine::Vector3 offset = {}) const;
    // Every particle system below the skill runs at `speed`.
    void SetParticleSpeed(float speed);
    // Wholly beyond the left or the right edge of the battle view.
    static bool HasLeftView(const engine::Collider2D& area);

protected:
    engine::Ref<BaseCharacter> owner_;
    std::uint32_t targetMask_ = 0;
    bool isStarted_ = false;

private:
    const std::vector<Contact>& CollectContacts() const;

    bool ownsOwnerBody_ = false;
    mutable std::vector<engine::RaycastHit2D> hits_;
    mutable std::vector<Contact> contacts_;

    static inline std::set<std::string> reportedMissing_;
};
