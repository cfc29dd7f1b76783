/*
 * Plays its phases in one routine while Update looks for contact alongside it: PlayAnim sets isHit
 * when the strike begins, and CheckHit then searches each frame until the first fighter contact
 * clears isOneHit. Subclasses leave the sequence alone and hook in through OnBegin, OnClosing and
 * OnContact. One of them writes to a shared character definition and gives it back if cut short;
 * the other starts a second routine for its late hit.
 */
#include "skills/TeleportStrike.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"

#include <algorithm>

void TeleportStrike::Awake() { collider_ = gameObject()->GetComponent<engine::Collider2D>(); }

void TeleportStrike::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    TakeOwnerBody();
    // Runs before the routine so that a subclass has its hit data or saved kind ready before the
    // first phase.
    OnBegin();
    StartRoutine(PlayAnim());
}

engine::Routine TeleportStrike::PlayAnim() {
    phase_ = 1;
    co_await engine::WaitForSeconds{PlayOwnerOnce(animPhase01)};
    phase_ = 2;
    // Set in the same step as the teleport, with no wait between, so Update cannot test the box at
    // its old place.
    isHit = true;
    PlaceBesideOpponent();
    co_await engine::WaitForSeconds{PlayOwnerOnce(animPhase02)};
    phase_ = 3;
    OnClosing();
    if (engine::Collider2D* box = collider_.get()) box->SetEnabled(false);
    co_await engine::WaitForSeconds{PlayOwnerOnce(animPhase03) + plusSec};
    RestoreOwnerBody();
    ReportEnd();
    Despawn();
}

// The owner appears beside the opponent at its own height; the move's box comes along.
void TeleportStrike::PlaceBesideOpponent() {
    BaseCharacter* fighter = owner();
    if (!fighter) return;
    float side = fighter->GetOpDirection().x;
    if (side == 0) side = Right().x < 0 ? -1.0f : 1.0f;
    engine::Vector3 opponent = OpponentPosition();
    // With the opponent at x 10, an offset of 1.5 and side -1, the owner lands at 8.5.
    float x = opponent.x + targetPosTele.x * side;
    float y = fighter->transform()->position().y;
    if (FighterPhysicController* physics = fighter->physicHandler.get()) physics->Teleport({x, y});
    transform()->SetPosition({x, y, opponent.z + targetPosTele.z * side});
}

void TeleportStrike::Update() {
    if (isHit) CheckHit();
}

void TeleportStrike::CheckHit() {
    engine::Collider2D* box = collider_.get();
    if (!box || !isOneHit) return;
    for (const Contact& contact : ContactsOf(*box, OwnerBodyAngle())) {
        if (contact.kind != ContactKind::Fighter) continue;
        isOneHit = false;
        // The explosion does the damage; the strike itself deals none.
        SpawnExplosion(explosionHitHard);
        BaseCharacter* fighter = owner();
        OnContact(fighter ? fighter->Opponent() : nullptr, contact.Point());
        return;
    }
}

// --- the fire-bullet strike: the owner's ultimate kind follows the move ---

void SkillTeleportAndHitAndFireBullet::OnBegin() {
    BaseCharacter* fighter = owner();
    CharacterInfo* current = fighter ? fighter->currentPowerData() : nullptr;
    if (!current) return;
    // currentPowerData gives a raw pointer; finding the shared_ptr to the same object keeps the
    // definition alive until OnDestroy. If none matches, definition_ stays empty and SetKind does
    // nothing.
    auto it = std::find_if(fighter->levelPowerInfo.begin(), fighter->levelPowerInfo.end(),
                           [current](const std::shared_ptr<CharacterInfo>& level) { return level.get() == current; });
    if (it == fighter->levelPowerInfo.end()) return;
    definition_ = *it;
    // Must be read before SetKind overwrites it.
    foundKind_ = current->ultimateMoveData.SkillType;
    SetKind(UltimateMoveData::UltimateSKillType::EnergyBall);
}

void SkillTeleportAndHitAndFireBullet::OnClosing() {
    closed_ = true;
    SetKind(UltimateMoveData::UltimateSKillType::EnergyBeam);
}

void SkillTeleportAndHitAndFireBullet::SetKind(UltimateMoveData::UltimateSKillType kind) const {
    if (definition_) definition_->ultimateMoveData.SkillType = kind;
}

void SkillTeleportAndHitAndFireBullet::OnDestroy() {
    // A move that reached its closing leaves the kind at EnergyBeam; only one cut short earlier
    // restores the kind it found.
    if (!closed_) SetKind(foundKind_);
    TeleportStrike::OnDestroy();
}

// --- the multi-hit strike: a broken hit a moment after the contact ---

void SkillTeleportAndHitAndMultiHit::OnBegin() { hitBroken = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_2); }

void SkillTeleportAndHitAndMultiHit::OnContact(BaseCharacter* victim, engine::Vector3 point) {
    StartRoutine(SpawnDelayHitBroken(engine::Ref<BaseCharacter>(victim), point));
}

engine::Routine SkillTeleportAndHitAndMultiHit::SpawnDelayHitBroken(engine::Ref<BaseCharacter> victim, engine::Vector3 point) {
    co_await engine::WaitForSeconds{timeToSpawnBrokenHit};
    // The victim may be gone after the wait, so it is held as a Ref and looked up again here. The
    // point is still the one from the contact, even if the victim has moved since.
    BaseCharacter* target = victim.get();
    if (!target || !hitBroken) co_return;
    target->OnGetHit(*hitBroken, point);
    BaseCharacter* fighter = owner();
    FighterEffectSpam* effects = fighter ? fighter->effectSpam.get() : nullptr;
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    if (!effects || !opponent || hitBroken->hitFx.empty()) co_return;
    // Rides on the opponent from its own placement.
    if (engine::Transform* fx = effects->SpawnPrefab(hitBroken->hitFx)) fx->SetParent(opponent->transform(), false);
}
