/*
 * Gives special moves their shared machinery: finding what they touch, passing hits on, spawning
 * further skills, and aiming or steering. StartSkill has to come before any query, because it
 * builds the target mask the queries filter by. A cast fills one reused buffer, Classify sorts
 * each result, and the caller gets a reference to a second reused buffer. Helpers that need the
 * fighter read the owner reference afresh and test it, falling back to null, zero or the skill's
 * own position. Child skills are placed and turned first, then started with the same owner.
 */
#include "skills/BaseSkill.h"

#include "battle/BattleCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fighters/BaseCharacter.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "fighters/CheckAtkCollider.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/HitboxArea.h"
#include "fighters/states/BasicState.h"
#include "engine/resources/Resources.h"
#include "skills/SkillView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

BaseCharacter* BaseSkill::owner() const { return owner_.get(); }

// Stores the owner alone: the target mask and the started flag stay as they were until StartSkill
// runs.
void BaseSkill::ForceOwner(BaseCharacter* owner) { owner_ = owner; }

void BaseSkill::StartSkill(BaseCharacter* owner) {
    owner_ = owner;
    // A union of layer bits: a skill on layer 8 whose owner has opMask 0x200 gets 0x100 | 0x200 =
    // 0x300. Without an owner only the skill's own layer is searched.
    targetMask_ = (1u << gameObject()->layer()) | (owner ? owner->opMask : 0u);
    isStarted_ = true;
}

void BaseSkill::Report(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) const {
    BaseCharacter* fighter = owner_.get();
    if (!fighter || !fighter->currentState) return;
    // The report lives on this stack frame, so a state that needs the flags after ReloadState
    // returns must copy them rather than keep the pointer.
    SuperSkillReloadParam report(isEndSkill, isHitSuperSkill, isLosehitFight);
    fighter->currentState->ReloadState(&report);
}

std::vector<engine::RaycastHit2D> BaseSkill::OverlapBox(engine::Vector2 centre, engine::Vector2 size,
                                                        float angle) const {
    // Zero direction and zero distance make the cast a test in place. The vector returned is the
    // caller's own, so later queries leave it untouched.
    return engine::Physics2D::BoxCastAll(centre, size, angle, {0, 0}, 0, targetMask_);
}

// The order of the tests decides the kind. Self comes first because the mask includes the skill's
// own layer, so a blast can find its own collider and would otherwise count itself as a foreign
// blast. What matches nothing stays Other, with skill and victim null.
BaseSkill::Contact BaseSkill::Classify(const engine::RaycastHit2D& hit) const {
    Contact contact;
    contact.hit = hit;
    if (!hit.collider) return contact;
    engine::GameObject* other = hit.collider->gameObject();
    if (other == gameObject()) {
        contact.kind = ContactKind::Self;
    } else if (other->CompareTag(kKiBlastTag)) {
        contact.kind = ContactKind::KiBlast;
        // The tag alone settles the kind here, so `skill` can be null on a KiBlast contact and
        // callers must test it. A beam, by contrast, needs both the tag and the component, and
        // otherwise goes on to the hurt area test.
        contact.skill = other->GetComponent<BaseSkill>();
    } else if (BaseSkill* skill = other->CompareTag(kKiBeamTag) ? other->GetComponent<BaseSkill>() : nullptr) {
        // The tag first: most results are fighters, and looking for a component costs more.
        contact.kind = ContactKind::Beam;
        contact.skill = skill;
    } else if (auto* area = other->GetComponent<HitboxArea>(); area && area->parent.get()) {
        contact.kind = ContactKind::Fighter;
        contact.victim = area->parent.get();
    }
    return contact;
}

const std::vector<BaseSkill::Contact>& BaseSkill::Contacts(engine::Vector2 centre, engine::Vector2 size,
                                                           float angle) const {
    // Reused buffers: skills query every frame.
    engine::Physics2D::BoxCastNonAlloc(centre, size, angle, {0, 0}, 0, targetMask_, hits_);
    return CollectContacts();
}

const std::vector<BaseSkill::Contact>& BaseSkill::CircleContacts(engine::Vector2 centre, float radius,
                                                                 engine::Vector2 direction, float distance) const {
    // Sweeps the circle from the centre along the direction; a distance of zero tests only the
    // starting place.
    engine::Physics2D::CircleCastNonAlloc(centre, radius, direction, distance, targetMask_, hits_);
    return CollectContacts();
}

const std::vector<BaseSkill::Contact>& BaseSkill::RayContacts(engine::Vector2 origin, engine::Vector2 direction,
                                                              float distance) const {
    engine::Physics2D::RaycastNonAlloc(origin, direction, distance, targetMask_, hits_);
    return CollectContacts();
}

// Turns the raw hits into contacts in the order the cast gave them. Only fighters are merged: hits
// on fighter A, fighter A again and a blast give two contacts, A and the blast. The buffer is
// cleared first, so a loop over an earlier result must not start another query on the same skill.
const std::vector<BaseSkill::Contact>& BaseSkill::CollectContacts() const {
    contacts_.clear();
    for (const engine::RaycastHit2D& hit : hits_) {
        Contact contact = Classify(hit);
        // A fighter's hurt object carries more than one collider; it is one victim, met once per query.
        bool seen = contact.kind == ContactKind::Fighter &&
                    std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.victim == contact.victim; });
        if (!seen) contacts_.push_back(contact);
    }
    return contacts_;
}

const std::vector<BaseSkill::Contact>& BaseSkill::ContactsOf(const engine::Collider2D& area, float angle) const {
    engine::Bounds b = area.bounds();
    return Contacts(engine::Vector2(b.center), engine::Vector2(b.size), angle);
}

// The victim takes the hit before any effect shows. With the default amplitude of 0 there is
// neither shake nor effect, so a caller that wants the effect alone calls SpawnHitFx itself.
void BaseSkill::DeliverHit(BaseCharacter* victim, const HitData& hit, engine::Vector3 point, float shakeAmplitude,
                           float shakeDuration) const {
    if (!victim) return;
    victim->OnGetHit(hit, point);
    if (shakeAmplitude <= 0) return;
    BattleCamera::Shake(shakeAmplitude, shakeDuration);
    SpawnHitFx(hit, point);
}

void BaseSkill::SpawnHitFx(const HitData& hit, engine::Vector3 point) const {
    BaseCharacter* fighter = owner_.get();
    if (hit.hitFx.empty() || !fighter) return;
    if (FighterEffectSpam* effects = fighter->effectSpam.get())
        if (engine::Transform* fx = effects->SpawnPrefab(hit.hitFx)) fx->SetPosition(point);
}

engine::Vector3 BaseSkill::TruncatedPoint(engine::Vector2 reference, const engine::RaycastHit2D& hit) {
    engine::Vector2 p = CheckAtkCollider::TruncateHit(reference, hit);
    return {p.x, p.y, 0};
}

HitData* BaseSkill::OwnerHit(HitDataIndexName index) const {
    BaseCharacter* fighter = owner_.get();
    HitData* hit = fighter ? fighter->GetHitData(index) : nullptr;
    static std::uint64_t logged = 0;  // a bit per index
    // The remainder keeps the shift below 64, beyond which it would be undefined. Index 5 sets bit
    // 5, mask 0x20. The bits are static, so all skills share them and a second skill lacking the
    // same index stays quiet.
    std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(index) % 64);
    if (!hit && fighter && !(logged & bit)) {
        logged |= bit;
        engine::Log::Warning("Skill owner without the hit definition it uses: {}", static_cast<int>(index));
    }
    return hit;
}

// The copy comes back placed and turned but not started; StartChild does that step. Without an
// owner, its effect spawner or a prefab name, nothing is made.
BaseSkill* BaseSkill::SpawnSkill(const std::string& prefab, engine::Vector3 position, engine::Vector2 right) const {
    BaseCharacter* fighter = owner_.get();
    FighterEffectSpam* effects = fighter ? fighter->effectSpam.get() : nullptr;
    engine::Transform* copy = effects && !prefab.empty() ? effects->SpawnPrefab(prefab) : nullptr;
    if (!copy) return nullptr;
    copy->SetPosition(position);
    FaceAlong(copy, right);
    BaseSkill* skill = copy->gameObject()->GetComponent<BaseSkill>();
    if (!skill) engine::Log::Warning("Special move template without a skill");
    return skill;
}

BaseSkill* BaseSkill::SpawnExplosion(const Projectile& record) const {
    engine::Vector2 right = Right();
    // The sign of right.x mirrors the offset: facing left (right.x = -1), an offset of (3, 1)
    // lands 3 units to the left and 1 up.
    engine::Vector3 at = transform()->position() + engine::Vector3{right.x * record.offset.x, record.offset.y, record.offset.z};
    return StartChild(record.prefab, at, right);
}

bool BaseSkill::HasChildTemplate(const std::string& prefab) {
    if (engine::Resources::HasTemplate(prefab)) return true;
    if (FirstReportOfMissing(prefab)) engine::Log::Warning("Skill without the child it spawns: \"{}\"", prefab);
    return false;
}

// Checking the template first gets a missing one logged before any spawn is tried. The child is
// started last, so its StartSkill already sees its final position and angle.
BaseSkill* BaseSkill::StartChild(const std::string& prefab, engine::Vector3 at, engine::Vector2 right) const {
    if (!HasChildTemplate(prefab)) return nullptr;
    BaseSkill* child = SpawnSkill(prefab, at, right);
    if (child && owner_) child->StartSkill(owner_.get());
    return child;
}

BaseSkill* BaseSkill::SpawnOwnerProjectile(const Projectile& bullet, std::vector<engine::Ref<engine::GameObject>>& kept) const {
    BaseCharacter* fighter = owner_.get();
    if (!fighter) return nullptr;
    BaseSkill* child = StartChild(bullet.prefab, fighter->CalculatorSpawnPosition(bullet.offset), fighter->GetOpDirection());
    // An object that doesn't end itself is handed to the caller's list, which has to go through
    // DestroyKept later or the object stays behind.
    if (child && !bullet.isAutoDestroy) kept.emplace_back(child->gameObject());
    return child;
}

void BaseSkill::DestroyKept(std::vector<engine::Ref<engine::GameObject>>& kept) {
    // References that already read null are skipped, so objects that ended earlier do no harm.
    // Clearing the list makes a second call do nothing.
    for (const engine::Ref<engine::GameObject>& object : kept)
        if (engine::GameObject* alive = object.get()) engine::Destroy(alive);
    kept.clear();
}

float BaseSkill::PlayOwnAnimation(const std::string& name, bool loop) {
    auto* skeleton = gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>();
    if (!skeleton || !skeleton->state() || name.empty()) return 0;
    auto track = skeleton->state()->SetAnimation(0, name, loop);
    return track ? track->animationEnd_ : 0;
}

void BaseSkill::Despawn() {
    BaseCharacter* fighter = owner_.get();
    if (FighterEffectSpam* effects = fighter ? fighter->effectSpam.get() : nullptr) effects->DespawnPrefab(transform());
    else engine::Destroy(gameObject());
}

engine::Vector2 BaseSkill::Right() const { return transform()->right(); }

void BaseSkill::FaceAlong(engine::Transform* object, engine::Vector2 direction) {
    // Without this test atan2(0, 0) would give 0 and snap the object to face right. Otherwise (0,
    // 1) gives 90 degrees and (-1, 0) gives 180.
    if (direction.x == 0 && direction.y == 0) return;
    object->SetRotation(std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
}

engine::Vector3 BaseSkill::OwnerBodyPosition() const {
    BaseCharacter* fighter = owner_.get();
    engine::Transform* body = fighter ? fighter->bodyTrans() : nullptr;
    return body ? body->position() : transform()->position();
}

engine::Vector3 BaseSkill::OpponentBodyPosition() const {
    BaseCharacter* fighter = owner_.get();
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    engine::Transform* body = opponent ? opponent->bodyTrans() : nullptr;
    // Falls back in two steps: the opponent's root position when there is no body, then the
    // skill's own position when there is no opponent.
    return body ? body->position() : OpponentPosition();
}

engine::Vector3 BaseSkill::BezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t) {
    float u = 1 - t;
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 mixes 0.25 of p0, 0.5
    // of p1 and 0.25 of p2.
    engine::Vector2 p = p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
    return {p.x, p.y, 0};
}

// The caller keeps p2 and t between frames and decides when the flight is over. At speed 2, t
// reaches 1 after half a second of frame time.
void BaseSkill::StepAlongCurve(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2& p2, float& t, float speed) {
    p2 = engine::Vector2(OpponentBodyPosition());
    t += engine::Time::deltaTime() * speed;
    // Read before the move, since the facing comes from the difference of the two positions. A
    // frame without movement gives a zero step, and FaceAlong then keeps the old angle.
    engine::Vector3 before = transform()->position();
    engine::Vector3 next = BezierPoint(p0, p1, p2, t);
    transform()->SetPosition(next);
    FaceAlong(engine::Vector2(next - before));
}

void BaseSkill::SetOwnerBodyCollider(bool enabled) const {
    BaseCharacter* fighter = owner_.get();
    if (engine::Collider2D* body = fighter ? fighter->bodyCollider() : nullptr) body->SetEnabled(enabled);
}

void BaseSkill::TakeOwnerBody() {
    SetOwnerBodyCollider(false);
    // Marks the debt that OnDestroy settles. Calling SetOwnerBodyCollider directly sets no mark,
    // so nothing gives the hurt box back on that path.
    ownsOwnerBody_ = true;
}

void BaseSkill::RestoreOwnerBody() {
    SetOwnerBodyCollider(true);
    ownsOwnerBody_ = false;
}

void BaseSkill::OnDestroy() {
    // Removed early (its state ended, a super move that restores nothing): the owner is not left unhittable.
    BaseCharacter* fighter = owner_.get();
    // The flag keeps a skill that never took the hurt box from switching it on while another skill
    // holds it off. A subclass overriding OnDestroy must call this one to keep the guarantee.
    if (ownsOwnerBody_ && fighter && !fighter->isDead()) RestoreOwnerBody();
}

bool BaseSkill::OwnerIn(StateID id) const {
    BaseCharacter* fighter = owner_.get();
    return fighter && fighter->stateID() == id;
}

float BaseSkill::OwnerBodyAngle() const {
    BaseCharacter* fighter = owner_.get();
    engine::Transform* body = fighter ? fighter->bodyTrans() : nullptr;
    return body ? body->rotation() : 0;
}

engine::skeleton::AnimationState* BaseSkill::OwnerAnimationState() const {
    BaseCharacter* fighter = owner_.get();
    // An animator of another type makes the cast null, and callers then get no state and a track
    // length of 0.
    auto* animator = fighter ? dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(fighter->Animator()) : nullptr;
    engine::skeleton::SkeletonAnimation* skeleton = animator ? animator->SkeletionAni() : nullptr;
    return skeleton ? skeleton->state() : nullptr;
}

float BaseSkill::PlayOwnerOnce(const std::string& animation) const {
    if (BaseCharacter* fighter = owner_.get()) fighter->PlayAnimation(animation, false, false);
    return OwnerTrackEnd();
}

float BaseSkill::OwnerTrackEnd() const {
    engine::skeleton::AnimationState* state = OwnerAnimationState();
    auto track = state ? state->GetCurrent(0) : nullptr;
    return track ? track->animationEnd_ : 0;
}

engine::Vector3 BaseSkill::AimAt(engine::Vector3 target, bool level) const {
    engine::Vector3 delta = target - transform()->position();
    delta.z = 0;
    if (level) delta.y = 0;
    float length = delta.Magnitude();
    // Guards the division when skill and target practically coincide. A target 3 right and 4 up
    // gives (0.6, 0.8); with `level` it gives (1, 0). Below the threshold the owner's facing is
    // used, or plain right if that is zero or there is no owner.
    if (length > 1e-4f) return delta / length;
    BaseCharacter* fighter = owner_.get();
    engine::Vector2 facing = fighter ? fighter->GetAtkDirection() : engine::Vector2{1, 0};
    if (facing.x == 0 && facing.y == 0) facing = {1, 0};
    return {facing.x, facing.y, 0};
}

engine::Vector3 BaseSkill::OpponentPosition(engine::Vector3 offset) const {
    BaseCharacter* fighter = owner_.get();
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    // The offset applies only when an opponent is found; the fallback is the bare position of the
    // skill.
    return opponent ? opponent->transform()->position() + offset : transform()->position();
}

void BaseSkill::SetParticleSpeed(float speed) {
    for (engine::ParticleSystem* particles : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->simulationSpeed_ = speed;
}

bool BaseSkill::HasLeftView(const engine::Collider2D& area) {
    engine::Bounds b = area.bounds();
    // The comparisons are strict, so a box just touching an edge still counts as in view: with the
    // right edge at 10, a box from 10 to 12 has not left. Height plays no part.
    return b.min().x > SkillView::Right() || b.max().x < SkillView::Left();
}
