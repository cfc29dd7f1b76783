/*
 * Runs the dive in stages: carried, diving, ended. While the owner is moved along MoveData, Update
 * just keeps the globe with it; the callback into CompleteMove fixes the aim and sets
 * attackStarted, which turns Update over to Dive. Landing or meeting a beam leads to End, and
 * landed_ then holds off both Update and late callbacks. StartSkill clears the flags and the
 * victims' counts.
 */
#include "skills/EnergyGlobeControl.h"

#include "battle/BattleCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"

void EnergyGlobeControl::Awake() {
    hitCollider = GetComponent<engine::CircleCollider2D>();
    // Each piece waits for its stage: StartSkill shows BeginEffect, and CompleteMove switches on
    // the collider and AttackEffect.
    if (hitCollider) hitCollider->SetEnabled(false);
    if (BeginEffect) BeginEffect->SetActive(false);
    if (AttackEffect) AttackEffect->SetActive(false);
}

void EnergyGlobeControl::StartSkill(BaseCharacter* owner) {
    ScriptedMove::StartSkill(owner);
    attackStarted = landed_ = false;
    victims_.clear();
    if (!owner) return;
    engine::Vector3 delta = owner->transform()->position() - transform()->position();
    offsetWithOwner = {delta.x, delta.y, 0};
    if (BeginEffect) BeginEffect->SetActive(true);
    MoveOwnerAlong(MoveData, [this](int step) { CompleteMove(step); });
}

void EnergyGlobeControl::CompleteMove(int step) {
    BaseCharacter* fighter = owner();
    // Other steps return here, so they do no more than carry the owner along.
    if (step != 1 || !fighter || landed_) return;
    if (BeginEffect) BeginEffect->SetActive(false);
    if (AttackEffect) AttackEffect->SetActive(true);
    attackStarted = true;
    if (hitCollider) hitCollider->SetEnabled(true);
    BaseCharacter* opponent = fighter->Opponent();
    engine::Vector3 from = fighter->transform()->position();
    engine::Vector3 target = opponent ? opponent->transform()->position() : from + engine::Vector3(fighter->GetAtkDirection());
    // The aim uses the standing height, not the current one, so a jumping opponent does not draw
    // the dive upwards. From (0, 21) to an opponent at x 20 who stands at 0, the target is (20, 1)
    // and the dive goes down at 45 degrees.
    target.y = StandingY(opponent ? opponent : fighter) + kAimHeight;
    engine::Vector3 delta{target.x - from.x, target.y - from.y, 0};
    float length = delta.Magnitude();
    // Set once, so the dive does not follow an opponent who moves away. Too short a distance to
    // divide by becomes straight down, which still reaches the landing height.
    moveDirection = length > 1e-4f ? delta / length : engine::Vector3{0, -1, 0};
    if (AttackEffect) FaceAlong(AttackEffect->transform(), engine::Vector2(moveDirection));
}

void EnergyGlobeControl::Update() {
    BaseCharacter* fighter = owner();
    if (!IsStarted() || !fighter || landed_) return;
    if (!attackStarted) {
        transform()->SetPosition(fighter->transform()->position() + offsetWithOwner);
        return;
    }
    Dive(fighter);
}

void EnergyGlobeControl::Dive(BaseCharacter* fighter) {
    PlaceOwner(fighter->transform()->position() + moveDirection * (MoveSpeed * engine::Time::deltaTime()));
    transform()->SetPosition(fighter->transform()->position() + offsetWithOwner);
    CheckHit({}, false);
    if (landed_) return;  // a beam ended it
    // This lies above the aimed height: with a standing height of 0 the dive aims at 1 but lands
    // as soon as the owner is below 5.
    float land = StandingY(fighter) + kLandHeight;
    if (fighter->transform()->position().y < land) Land(fighter);
}

void EnergyGlobeControl::Land(BaseCharacter* fighter) {
    engine::Vector3 at = fighter->transform()->position();
    // A fast dive overshoots: at a speed of 500, a frame of 0.02 s covers 10 units. The owner is
    // set back to the landing height.
    PlaceOwner({at.x, StandingY(fighter) + kLandHeight, at.z});
    // Has to come before End, which switches the collider off.
    CheckHit({}, true);
    engine::Vector3 globe = transform()->position();
    FighterPhysicController* physics = fighter->physicHandler.get();
    SpawnVisual(ExplodePrefab, {globe.x, physics ? physics->GroundYPos() : 0, globe.z}, Right());
    End();
}

void EnergyGlobeControl::End() {
    // Once: the report ends the state, whose exit removes the globe.
    landed_ = true;
    attackStarted = false;
    if (hitCollider) hitCollider->SetEnabled(false);
    ReportEnd();
}

// Finds the fighter's record or adds one. The reference holds only until the next new victim,
// since adding to the vector may move its elements.
EnergyGlobeControl::Victim& EnergyGlobeControl::VictimOf(BaseCharacter* fighter) {
    for (Victim& v : victims_)
        if (v.fighter.get() == fighter) return v;
    victims_.push_back({engine::Ref<BaseCharacter>(fighter), 0, 0});
    return victims_.back();
}

void EnergyGlobeControl::CheckHit(engine::Vector3 /*offset*/, bool bigHit) {
    engine::CircleCollider2D* area = hitCollider.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind == ContactKind::KiBlast) {
            if (contact.skill) contact.skill->GetDestroy();
            continue;
        }
        if (contact.kind == ContactKind::Beam) {
            End();
            return;
        }
        if (contact.kind != ContactKind::Fighter) continue;
        engine::Vector3 point = contact.Point();
        if (bigHit) {
            // Small hits already taken do not matter here.
            if (hitData) DeliverHit(contact.victim, *hitData, point, 1.5f, 0.5f);
            continue;
        }
        Victim& victim = VictimOf(contact.victim);
        float now = engine::Time::time();
        // With SmallHitNum at 2, a hit at 3.00 s refuses contact at 3.10, allows one at 3.20 and
        // then refuses that victim for good. Refused contacts leave the record as it was.
        if (!hitNormal || victim.smallHits >= SmallHitNum || now - victim.lastSmallHit <= kSmallHitGap) continue;
        ++victim.smallHits;
        victim.lastSmallHit = now;
        DeliverHit(contact.victim, *hitNormal, point, 1, 0.3f);
    }
}
