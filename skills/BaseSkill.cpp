#include "skills/BaseSkill.h"

#include "battle/BattleCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CheckAtkCollider.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/HitboxArea.h"
#include "fighters/states/BasicState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

BaseCharacter* BaseSkill::owner() const { return mOwner.get(); }

void BaseSkill::ForceOwner(BaseCharacter* owner) { mOwner = owner; }

void BaseSkill::StartSkill(BaseCharacter* owner) {
    mOwner = owner;
    mTargetMask = (1u << gameObject()->layer()) | (owner ? owner->opMask : 0u);
    mIsStarted = true;
}

void BaseSkill::Report(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) const {
    BaseCharacter* fighter = mOwner.get();
    if (!fighter || !fighter->currentState) return;
    SuperSkillReloadParam report(isEndSkill, isHitSuperSkill, isLosehitFight);
    fighter->currentState->ReloadState(&report);
}

std::vector<engine::RaycastHit2D> BaseSkill::OverlapBox(engine::Vector2 centre, engine::Vector2 size,
                                                        float angle) const {
    return engine::Physics2D::BoxCastAll(centre, size, angle, {0, 0}, 0, mTargetMask);
}

BaseSkill::Contact BaseSkill::Classify(const engine::RaycastHit2D& hit) const {
    Contact contact;
    contact.hit = hit;
    if (!hit.collider) return contact;
    engine::GameObject* other = hit.collider->gameObject();
    if (other == gameObject()) {
        contact.kind = ContactKind::Self;
    } else if (other->CompareTag(kKiBlastTag)) {
        contact.kind = ContactKind::KiBlast;
        contact.skill = other->GetComponent<BaseSkill>();
    } else if (BaseSkill* skill = other->GetComponent<BaseSkill>(); skill && other->CompareTag(kKiBeamTag)) {
        contact.kind = ContactKind::Beam;
        contact.skill = skill;
    } else if (auto* area = other->GetComponent<HitboxArea>(); area && area->parent.get()) {
        contact.kind = ContactKind::Fighter;
        contact.victim = area->parent.get();
    }
    return contact;
}

std::vector<BaseSkill::Contact> BaseSkill::Contacts(engine::Vector2 centre, engine::Vector2 size,
                                                    float angle) const {
    std::vector<Contact> contacts;
    for (const engine::RaycastHit2D& hit : OverlapBox(centre, size, angle)) {
        Contact contact = Classify(hit);
        // A fighter's hurt object carries more than one collider; it is one victim, met once per query.
        bool seen = contact.kind == ContactKind::Fighter &&
                    std::any_of(contacts.begin(), contacts.end(), [&](const Contact& c) { return c.victim == contact.victim; });
        if (!seen) contacts.push_back(contact);
    }
    return contacts;
}

void BaseSkill::DeliverHit(BaseCharacter* victim, const HitData& hit, engine::Vector3 point, float shakeAmplitude,
                           float shakeDuration) const {
    if (!victim) return;
    victim->OnGetHit(hit, point);
    if (shakeAmplitude <= 0) return;
    BattleCamera::Shake(shakeAmplitude, shakeDuration);
    BaseCharacter* fighter = mOwner.get();
    if (hit.hitFx.empty() || !fighter) return;
    if (FighterEffectSpam* effects = fighter->effectSpam.get())
        if (engine::Transform* fx = effects->SpawnPrefab(hit.hitFx)) fx->SetPosition(point);
}

engine::Vector3 BaseSkill::TruncatedPoint(engine::Vector2 reference, const engine::RaycastHit2D& hit) {
    engine::Vector2 p = CheckAtkCollider::TruncateHit(reference, hit);
    return {p.x, p.y, 0};
}

const HitData* BaseSkill::OwnerHit(HitDataIndexName index) const {
    BaseCharacter* fighter = mOwner.get();
    const HitData* hit = fighter ? fighter->GetHitData(index) : nullptr;
    if (!hit) engine::Log::Warning("Skill owner without the hit definition it uses");
    return hit;
}

BaseSkill* BaseSkill::SpawnSkill(const std::string& prefab, engine::Vector3 position, engine::Vector2 right) const {
    BaseCharacter* fighter = mOwner.get();
    FighterEffectSpam* effects = fighter ? fighter->effectSpam.get() : nullptr;
    engine::Transform* copy = effects && !prefab.empty() ? effects->SpawnPrefab(prefab) : nullptr;
    if (!copy) return nullptr;
    copy->SetPosition(position);
    if (right.x != 0 || right.y != 0) copy->SetRotation(std::atan2(right.y, right.x) * 180.0f / std::numbers::pi_v<float>);
    BaseSkill* skill = copy->gameObject()->GetComponent<BaseSkill>();
    if (!skill) engine::Log::Warning("Special move template without a skill");
    return skill;
}

void BaseSkill::SetOwnerBodyCollider(bool enabled) const {
    BaseCharacter* fighter = mOwner.get();
    if (engine::Collider2D* body = fighter ? fighter->bodyCollider() : nullptr) body->SetEnabled(enabled);
}
