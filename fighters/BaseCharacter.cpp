/*
 * Runs one fighter in a battle: set-up from its template, a state machine stepped by Update, life
 * and energy, facing, hits and animation. InitFighter has to succeed before LoadLevelPower, which
 * reads the current power level and the team's BattleInformation. HP belongs to the fighter, while
 * KI lives in that shared BattleInformation, which also holds the callbacks told of changes.
 * Update lets the current state act and then look for its successor, and ChangeState performs the
 * switch. Damage from OnGetDame ends in SetHP, which also decides death.
 */
#include "fighters/BaseCharacter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "fighters/BattleInformation.h"
#include "fighters/CheckAtkCollider.h"
#include "fighters/Controller.h"
#include "fighters/FighterBattle.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/GhostEffectSkeleton.h"
#include "fighters/HitRules.h"
#include "game/AudioHandle.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kHideDistance = 99999;

template <typename F>
void ForEachDescendant(Transform* t, F&& visit) {
    for (Transform* child : t->children()) {
        visit(child);
        ForEachDescendant(child, visit);
    }
}

}  // namespace

BaseCharacter::BaseCharacter() = default;
BaseCharacter::~BaseCharacter() = default;

// --- set-up ---

void BaseCharacter::InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                                std::shared_ptr<BattleInformation> enemyInfo, Levels levels) {
    characterId_ = id;
    battleInfo_ = std::move(ourInfo);
    opponentInfo_ = std::move(enemyInfo);
    FindAttackBox();
    levelPowerInfo = std::move(levels);
    currentPowerLevel = 0;
    FindBody();
    // Later code dereferences the levels without checks, so one null entry rejects the whole set.
    // The fighter then gets no components or states, and Update does nothing while currentState is
    // null.
    if (!battleInfo_ || levelPowerInfo.empty() ||
        std::any_of(levelPowerInfo.begin(), levelPowerInfo.end(), [](const auto& l) { return !l; })) {
        engine::Log::Error("Fighter set up without a team or power levels");
        return;
    }
    FindComponents();
    MakeFSM();
}

// Searches the whole subtree without stopping early: with several ATK_COLLIDER objects the last
// one visited is kept.
void BaseCharacter::FindAttackBox() {
    ForEachDescendant(transform(), [this](Transform* t) {
        if (t->gameObject()->name() != "ATK_COLLIDER") return;
        mHitCollider = t->gameObject()->GetComponent<engine::BoxCollider2D>();
        mHitColliderCheckScript = t->gameObject()->GetComponent<CheckAtkCollider>();
    });
}

void BaseCharacter::FindBody() {
    for (Transform* child : transform()->children())
        if (child->gameObject()->name() == "BODY") {
            bodyTrans_ = child;
            break;
        }
    if (!bodyTrans_) {
        engine::Log::Error("Fighter template has no BODY");
        return;
    }
    bodyCollider_ = bodyTrans_->gameObject()->GetComponent<engine::Collider2D>();
    // A helper point under BODY: since SetBodyFacing mirrors BODY, offsets set on this point are
    // mirrored as well.
    engine::GameObject* tmp = engine::Application::Current().CreateGameObject("tmpTrans", bodyTrans_.get());
    tmp->transform()->SetLocalPosition({});
    tmp->transform()->SetLocalScale(Vector3::one());
    tmpTrans = tmp->transform();
}

void BaseCharacter::FindComponents() {
    physicHandler = GetComponent<FighterPhysicController>();
    audioHandle = GetComponent<AudioHandle>();
    if (audioHandle) audioHandle->InitAudio(currentPowerData()->soundData);
    effectSpam = GetComponent<FighterEffectSpam>();
    if (effectSpam) effectSpam->Init(audioHandle.get());
    ghostEffect = GetComponentInChildren<GhostEffectSkeleton>(true);
}

void BaseCharacter::LoadLevelPower() {
    CharacterInfo* level = currentPowerData();
    ChangeAnimationController(level->animatorController);
    // The maximum is the team's, so a fighter with a smaller maxKI does not lower it. It is raised
    // before SetKI, which clamps to it; with a maximum of 120 and 30 in stock the KI becomes 60.
    battleInfo_->TotalMaxKi = std::max(battleInfo_->TotalMaxKi, level->maxKI);
    SetKI(std::max(battleInfo_->TotalKI, 0.5f * battleInfo_->TotalMaxKi));
    SetMaxHP(level->maxHP);
    SetHP(maxHP());
    LoadStateData();
}

bool BaseCharacter::PowerUpLevel() {
    int count = static_cast<int>(levelPowerInfo.size());
    if (count == 0) return false;
    // At the last level the step is undone and nothing else changes.
    if (++currentPowerLevel >= count) {
        currentPowerLevel = count - 1;
        return false;
    }
    CharacterInfo* level = currentPowerData();
    CharacterInfo* previous = previousPowerData();
    if (level->animatorController != previous->animatorController) ChangeAnimationController(level->animatorController);
    battleInfo_->TotalMaxKi = std::max(battleInfo_->TotalMaxKi, level->maxKI);
    // Set before SetHP, which works with maxHP(). Going from a maximum of 1000 with 700 left to
    // one of 1500 gives 1500 + 700 - 1000 = 1200.
    SetMaxHP(level->maxHP);
    // The damage taken so far stays taken.
    SetHP(level->maxHP + HP() - previous->maxHP);
    LoadStateData();
    if (audioHandle) audioHandle->LoadAudio(level->soundData);
    return true;
}

// --- per frame ---

void BaseCharacter::Update() {
    if (_isPause || !currentState) return;
    if (inputCtr) inputCtr->UpdateInput();
    OnUpdate();
    currentState->ExcuseState();
    currentState->CheckNextState();
}

// Switches states unless the fighter is dead. A waiting forced state replaces the requested one,
// which is dropped, not postponed; forced states are taken from the back of the list. Hit
// reactions go through at once and leave the forced states waiting.
void BaseCharacter::ChangeState(BasicState* nextState) {
    if (_isDead || !nextState) return;
    if (currentState) currentState->ExitState();
    bool hitReaction = nextState->ID() == StateID::HitNormalStateID || nextState->ID() == StateID::HitHardStateID;
    if (!hitReaction && !mForceStates.empty()) {
        nextState = mForceStates.back();
        mForceStates.pop_back();
    }
    // Assigned before EnterState, so stateID() already names the new state while it is being
    // entered.
    currentState = nextState;
    nextState->EnterState();
    if (BaseCharacter* opponent = Opponent()) opponent->AlertAI(nextState->ID());
}

void BaseCharacter::ClearForceState() { mForceStates.clear(); }

// --- life ---

void BaseCharacter::Reborn(float percent) {
    if (bodyCollider_) bodyCollider_->SetEnabled(true);
    SetHP(static_cast<int>(std::nearbyint(static_cast<float>(maxHP()) * percent)));
    _isDead = false;
}

// Called by SetHP when life runs out. ChangeState refuses to switch from here until Reborn clears
// _isDead.
void BaseCharacter::OnDead() {
    if (bodyCollider_) bodyCollider_->SetEnabled(false);
    _isDead = true;
    if (battleInfo_) battleInfo_->OnDead(this);
}

void BaseCharacter::OnWin() {
    ForEachAnimator([](auto* a) {
        a->SetPlaySpeed(0);
        a->SetStatus(false);
    });
}

void BaseCharacter::OnPause() {
    _isPause = true;
    if (audioHandle) audioHandle->PauseSound(SoundIndex::None);
}

void BaseCharacter::OnResume() {
    _isPause = false;
    if (audioHandle) audioHandle->ResumeSound(SoundIndex::None);
}

// Hiding is a move far to the left with physics off; the old position is not kept.
void BaseCharacter::HideCharacter() {
    Vector3 p = transform()->position();
    transform()->SetPosition({p.x - kHideDistance, p.y, p.z});
    if (physicHandler) physicHandler->SetEnabled(false);
}

// Gives back only the physics. The caller has to place the fighter, and adding kHideDistance back
// would not be exact, as floats near 99999 step by 1/128.
void BaseCharacter::ShowCharacter() {
    if (physicHandler) physicHandler->SetEnabled(true);
}

// --- HP and KI ---

void BaseCharacter::SetHP(int value) {
    _hp = value;
    // In training a fighter at zero is refilled at once instead of dying. Otherwise OnDead runs
    // before the health callback below.
    if (_hp <= 0) {
        if (isTraining())
            _hp = maxHP();
        else
            OnDead();
    }
    // An assist's HP changes but is not reported, because the callback is for the team's current
    // fighter.
    if (IsAssist() || !battleInfo_ || !battleInfo_->UpdateHP) return;
    float fraction = maxHP() > 0 ? static_cast<float>(_hp) / static_cast<float>(maxHP()) : 0;
    // _hp may be below zero after a heavy hit or above the maximum, hence the clamp.
    battleInfo_->UpdateHP(std::clamp(fraction, 0.0f, 1.0f));
}

float BaseCharacter::maxKI() const { return battleInfo_ ? battleInfo_->TotalMaxKi : 0; }
float BaseCharacter::KI() const { return battleInfo_ ? battleInfo_->TotalKI : 0; }

void BaseCharacter::SetKI(float value) {
    if (!battleInfo_) return;
    // In the tutorial KI can rise but not be spent.
    if (FighterBattle::Current().OnTutorial() && value < battleInfo_->TotalKI) return;
    battleInfo_->TotalKI = std::min(battleInfo_->TotalMaxKi, value);
    if (!IsAssist() && battleInfo_->UpdateKI) battleInfo_->UpdateKI(battleInfo_->TotalKI);
}

void BaseCharacter::RecoveryKI() { SetKI(KI() + 5); }

// The exact comparison of floats works because SetKI stores TotalMaxKi itself when it clamps.
bool BaseCharacter::IsMaxKi() const { return battleInfo_ && battleInfo_->TotalKI == battleInfo_->TotalMaxKi; }

// --- properties ---

BaseCharacter* BaseCharacter::Opponent() const { return opponentInfo_ ? opponentInfo_->CurrentCharacter() : nullptr; }

bool BaseCharacter::IsAssist() const { return !battleInfo_ || battleInfo_->CurrentCharacter() != this; }

Transform* BaseCharacter::AnimatorTransform() const { return animator ? animator->transform() : nullptr; }

float BaseCharacter::AnimatorNormalizedTime() const { return animator ? animator->normalizedTime() : 0; }

CharacterInfo* BaseCharacter::currentPowerData() const {
    if (currentPowerLevel < 0 || currentPowerLevel >= static_cast<int>(levelPowerInfo.size())) return nullptr;
    return levelPowerInfo[static_cast<std::size_t>(currentPowerLevel)].get();
}

CharacterInfo* BaseCharacter::previousPowerData() const {
    if (currentPowerLevel < 1 || currentPowerLevel > static_cast<int>(levelPowerInfo.size())) return nullptr;
    return levelPowerInfo[static_cast<std::size_t>(currentPowerLevel - 1)].get();
}

bool BaseCharacter::isMaxPowerLevel() const { return currentPowerLevel == static_cast<int>(levelPowerInfo.size()) - 1; }

// 0 during the dash and the ultimate skill, 1 in other states and when there is no state.
int BaseCharacter::GravityEfforts() const {
    StateID id = stateID();
    return id == StateID::DashStateID || id == StateID::UltimateSkillStateID ? 0 : 1;
}

StateID BaseCharacter::stateID() const { return currentState ? currentState->ID() : StateID::NullStateID; }

bool BaseCharacter::isTraining() const { return GameData::I().CurrentGameMode() == GameMode::TRAINING; }

// --- facing ---

Vector2 BaseCharacter::GetAtkDirection() const {
    Vector2 right = transform()->right();
    return isFacingRight ? right : -right;
}

Vector2 BaseCharacter::GetOpDirection() const {
    BaseCharacter* opponent = Opponent();
    if (!opponent) return {};
    float dx = opponent->transform()->position().x - transform()->position().x;
    if (dx == 0) return {};
    return {dx > 0 ? 1.0f : -1.0f, 0};
}

void BaseCharacter::SetBodyFacing(bool right) {
    if (bodyTrans_) bodyTrans_->SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
}

// In this 2D world "BODY"'s right axis toward the other fighter with its y dropped is world right.
void BaseCharacter::ResetBodyRight() {
    if (bodyTrans_) bodyTrans_->SetRotation(0);
}

// Does nothing in the air, so a fighter that jumps over the other is turned here only after
// landing. At equal x it faces left.
void BaseCharacter::UpdateFacingEnemy() {
    BaseCharacter* opponent = Opponent();
    if (!opponent || !physicHandler || !physicHandler->IsGrounded()) return;
    isFacingRight = opponent->transform()->position().x > transform()->position().x;
    SetBodyFacing(isFacingRight);
    ResetBodyRight();
}

// Works in the air as well, and turns just the body: isFacingRight, which GetAtkDirection reads,
// keeps its value.
void BaseCharacter::ForceFacingEnemy() {
    BaseCharacter* opponent = Opponent();
    if (!opponent) return;
    SetBodyFacing(opponent->transform()->position().x > transform()->position().x);
    ResetBodyRight();
}

void BaseCharacter::StopFacingEnemy() { ResetBodyRight(); }

// Turns an offset given for a right-facing fighter into a world position. With BODY at x 10 facing
// left and no other scaling, an x offset of 2 gives 8. Without the helper point the offset is
// added unmirrored.
Vector3 BaseCharacter::CalculatorSpawnPosition(Vector3 offset) {
    if (!tmpTrans) return transform()->position() + offset;
    tmpTrans->SetLocalPosition(offset);
    return tmpTrans->position();
}

// --- hits ---

HitData* BaseCharacter::GetHitData(HitDataIndexName index) const {
    CharacterInfo* level = currentPowerData();
    return level ? level->GetHitData(index) : nullptr;
}

void BaseCharacter::SetHitDataIndex(HitDataIndexName index) {
    currentHitDataIndex = index;
    if (!mHitCollider) return;
    float f = transform()->position().x;
    float p = f;
    // Starts below zero so that a point at distance 0 is accepted too. With the fighter at 2 and
    // points at 3, 5 and 1, p ends as 5; with no points it stays at 2, the fighter's own x.
    float farthest = -1;
    for (const auto& point : mHitObjectList) {
        if (!point) continue;
        float x = point->position().x;
        if (std::fabs(x - f) > farthest) {
            farthest = std::fabs(x - f);
            p = x;
        }
    }
    CharacterInfo* level = currentPowerData();
    AttackBoxSpan box = HitRules::AttackBox(f, p, level && level->isWeaponts, index == HitDataIndexName::DASH_ATK);
    mHitCollider->SetSize({box.width, mHitCollider->size().y});
    mHitCollider->SetOffset({box.offset, mHitCollider->offset().y});
    mHitCollider->gameObject()->SetActive(true);
}

void BaseCharacter::OnAnimationEvent(const std::string&, const Corvane::Anim::AnimEventArgs&) {
    SetHitDataIndex(HitRules::AnimationEventIndex(stateID()));
}

void BaseCharacter::OnGetHit(const HitData& hit, Vector3 position) {
    if (FighterBattle::Current().OnTutorial() && stateID() == StateID::BlockStateID) FighterBattle::Current().SetBlockSuccess();
    // A fighter in this state takes no hit: no reaction, shake or hit count follows.
    if (stateID() == StateID::AssitJumpOutID) return;
    switch (hit.hitType) {
        case HitType::Normal: OnGetNormalHit(hit, position); break;
        case HitType::Hard: OnGetHardHit(hit, position); break;
        case HitType::Broken: OnGetBrokenHit(hit, position); break;
    }
    if (hit.hitDirection != HitDirection::None) FighterBattle::Current().Shake(0.7f, 0.3f);
    int playerLayer = engine::LayerMask::NameToLayer("PLAYER");
    // The sign check comes first because shifting by a negative number is undefined. The flag is
    // true when opMask is exactly the PLAYER bit, for example 256 for layer 8.
    FighterBattle::Current().OnHitCount(playerLayer >= 0 && opMask == (1u << playerLayer));
}

void BaseCharacter::OnGetDame(int dame) {
    if (FighterBattle::Current().OnTutorial()) return;
    BaseCharacter* attacker = Opponent();
    float a = attacker ? attacker->damageMultiplier() : 1;
    float g = FighterBattle::Current().GlobalDamageModifier();
    SetHP(HP() - HitRules::DamageTaken(dame, a, g));
}

void BaseCharacter::CriticalHitCameraEffect() {
    FighterBattle::Current().StartSlowMotionFX(1, true);
    FighterBattle::Current().BlackEffect(0.5f, 1, 0.3f);
}

void BaseCharacter::SpawnEffect(const std::string& prefab, Vector3 position) {
    if (prefab.empty() || !effectSpam) return;
    if (Transform* fx = effectSpam->SpawnPrefab(prefab)) fx->SetPosition(position);
}

// --- animation ---

void BaseCharacter::PlayAnimation(int animHash, bool loop, bool force) {
    // A custom animation holds off ordinary ones while the fighter has HP. At zero an ordinary
    // call gets through and ends the custom flow, so a death animation is not blocked.
    if (mCustomAnimFlow && HP() > 0) return;
    mCustomAnimFlow = false;
    ForEachAnimator([&](auto* a) { a->Play(animHash, loop, force); });
}

void BaseCharacter::PlayAnimation(std::string_view animName, bool loop, bool force) {
    if (mCustomAnimFlow && HP() > 0) return;
    mCustomAnimFlow = false;
    ForEachAnimator([&](auto* a) { a->Play(animName, loop, force); });
}

void BaseCharacter::PlayCustomAnimation(int animHash, bool loop, bool force) {
    // Holds off PlayAnimation until StopCustomAnim is called or the HP runs out; custom calls
    // themselves are not held back.
    mCustomAnimFlow = true;
    ForEachAnimator([&](auto* a) { a->Play(animHash, loop, force); });
}

void BaseCharacter::PlayCustomAnimation(std::string_view animName, bool loop, bool force) {
    mCustomAnimFlow = true;
    ForEachAnimator([&](auto* a) { a->Play(animName, loop, force); });
}

void BaseCharacter::StopCustomAnim() { mCustomAnimFlow = false; }

void BaseCharacter::SetAnimatorStatus(bool newStatus) {
    ForEachAnimator([&](auto* a) { a->SetStatus(newStatus); });
}
