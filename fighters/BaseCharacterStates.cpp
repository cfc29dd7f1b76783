// The fighter's states: building them, starting the fight, the forced-state queue, and the hit road that
// hands a hit to the attacker's and the victim's states.

#include "fighters/BaseCharacter.h"

#include "engine/core/Log.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/HitRules.h"
#include "fighters/states/CharacterAssistJumpInState.h"
#include "fighters/states/CharacterAssistJumpOutState.h"
#include "fighters/states/CharacterAtkComboState.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterCounterState.h"
#include "fighters/states/CharacterDashState.h"
#include "fighters/states/CharacterDeadState.h"
#include "fighters/states/CharacterHitHardState.h"
#include "fighters/states/CharacterHitNormalState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterTeleportState.h"
#include "fighters/states/CharacterUltimateSkillState.h"
#include "fighters/states/CharacterWinState.h"
#include "fighters/states/NullState.h"
#include "game/AudioHandle.h"

// Once per fighter and index: a definition that lacks one would otherwise log on every blow.
void BaseCharacter::LogMissingHit(HitDataIndexName index) {
    // One bit per index: index 3 is bit value 8. An index outside the name table returns before
    // the shift, and so does a negative one, which turns into a huge unsigned value.
    auto i = static_cast<std::uint32_t>(index);
    if (i >= kHitDataIndexNames.size() || (missingHitsLogged_ & (1u << i))) return;
    missingHitsLogged_ |= 1u << i;
    engine::Log::Warning("Hit definition missing, hit skipped: {}", kHitDataIndexNames[i]);
}

// Own keeps each state in states_ and returns a plain pointer, so these members are not to be
// deleted.
void BaseCharacter::MakeSharedStates() {
    nullState = Own(std::make_unique<NullState>(this));
    deadState = Own(std::make_unique<CharacterDeadState>(this));
    winState = Own(std::make_unique<CharacterWinState>(this));
    jumpOutState = Own(std::make_unique<CharacterAssistJumpOutState>(this));
    jumpInState = Own(std::make_unique<CharacterAssistJumpInState>(this));
}

// currentState is assigned directly rather than through ChangeState, so no transition runs and the
// fighter waits in the null state until StartFight.
void BaseCharacter::FinishFSM() {
    LoadLevelPower();
    currentState = nullState;
}

// FinishFSM has to stay last, because it loads the level's power for states that must already
// exist.
void BaseCharacter::MakeFSM() {
    MakeSharedStates();
    idleState = Own(std::make_unique<CharacterIdleState>(this));
    moveState = Own(std::make_unique<CharacterMoveState>(this));
    // Clears all six entries; the loop fills 0 to 3 and leaves 4 and 5 null. A step's array
    // position equals its combo index, which hitOpponent relies on.
    atkComboState = {};
    for (int i = 0; i < 4; ++i) atkComboState[static_cast<std::size_t>(i)] = Own(std::make_unique<CharacterAtkComboState>(this, i));
    teleportState = Own(std::make_unique<CharacterTeleportState>(this));
    dashState = Own(std::make_unique<CharacterDashState>(this));
    blockState = Own(std::make_unique<CharacterBlockState>(this));
    counterState = Own(std::make_unique<CharacterCounterState>(this));
    chargeEnergyState = Own(std::make_unique<CharacterChargeEnergyState>(this));
    normalSkillState = Own(std::make_unique<CharacterNormalSkillState>(this));
    ultimateSkillState = Own(std::make_unique<CharacterUltimateSkillState>(this));
    superSkillState = Own(std::make_unique<CharacterSuperSkillState>(this));
    hitNormalState = Own(std::make_unique<CharacterHitNormalState>(this));
    hitHardState = Own(std::make_unique<CharacterHitHardState>(this));
    FinishFSM();
}

// The null check lets a fighter that builds only some of these states use this too. Block, charge,
// hit, dead, win and jump states are not loaded here.
void BaseCharacter::LoadStateData() {
    std::vector<BasicState*> states{idleState, moveState};
    for (int i = 0; i < 4; ++i) states.push_back(atkComboState[static_cast<std::size_t>(i)]);
    states.insert(states.end(), {teleportState, dashState, superSkillState, counterState, normalSkillState, ultimateSkillState});
    for (BasicState* s : states)
        if (s) s->LoadData();
}

// The animators are switched on at normal speed before idle is entered, so that idle starts on
// running animators.
void BaseCharacter::StartFight() {
    ForEachAnimator([](auto* a) {
        a->SetPlaySpeed(1);
        a->SetStatus(true);
    });
    ChangeState(idleState);
}

void BaseCharacter::SwitchToMultipleState(const std::vector<BasicState*>& inputStates) {
    // Stored in reverse because the back is the top: {A, B, C} becomes C, B, A and A comes off
    // first. Assigning also discards whatever was still queued.
    mForceStates.assign(inputStates.rbegin(), inputStates.rend());
    ChangeState(nullState);
}

// --- the attacker's side ---

void BaseCharacter::hitOpponent(engine::Vector3 position) {
    // Settles the attacker's feedback first and hands the hit to the victim last, since a
    // countering victim strikes back at this fighter within that call.
    BaseCharacter* opponent = Opponent();
    if (!opponent || !currentState) return;
    // Read once, so the tests below keep judging the state the blow was struck from, even if a
    // reload changes currentState.
    StateID mine = stateID();
    // Stays -1 outside the combo steps.
    int comboIndex = -1;
    for (int i = 0; i < 4; ++i)
        if (currentState == atkComboState[static_cast<std::size_t>(i)]) comboIndex = i;
    // Stored back, so the SUPER_ATK_PUSH test further down sees the resolved index.
    currentHitDataIndex = HitRules::LandingIndex(currentHitDataIndex, mine, comboIndex);
    HitData* hit = GetHitData(currentHitDataIndex);
    if (!hit) {
        LogMissingHit(currentHitDataIndex);
        return;
    }

    // Dropped ends the hit for both sides. Countered skips the attacker's feedback but still
    // delivers the hit, which is what triggers the victim's answer.
    switch (HitRules::AttackerSide(mine, opponent->stateID(), opponent->canCounterAtk, *hit)) {
        case AttackerFeedback::Dropped: return;
        case AttackerFeedback::Countered: break;
        case AttackerFeedback::Landed: {
            // The effect is shifted 10 units toward the opponent: a touch at x = 2 with the
            // opponent on the right spawns it at x = 12. At equal x there is no shift.
            SpawnEffect(hit->hitFx, position + engine::Vector3(GetOpDirection() * 10));
            if (audioHandle) audioHandle->PlaySound(hit->hitSound);
            if (mine == StateID::AtkComboStateID) {
                // The parameter lives on the stack, so the state may use it only during the call.
                AtkReloadParam landed(true, false);
                currentState->ReloadState(&landed);
            }
            break;
        }
        case AttackerFeedback::Blocked: {
            AtkReloadParam blocked(false, true);
            // Unlike a landed hit, a block is reported to whatever state is current; only the
            // effect and sound are limited to combo steps.
            currentState->ReloadState(&blocked);
            if (mine == StateID::AtkComboStateID) {
                if (effectSpam) effectSpam->SpawnBlockFX(position);
                if (audioHandle) audioHandle->PlaySound(SoundIndex::HIT_3);
            }
            break;
        }
    }
    // Reached after a landed, blocked or countered hit, and in addition to any reload above.
    if (currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH && currentState) currentState->ReloadState(nullptr);
    opponent->OnGetHit(*hit, position);
}

// --- the victim's side ---

namespace {

// Shared by the normal and hard reactions; a template because hitData is reached through the
// concrete state type.
template <typename Reaction>
void TakeHitReaction(BaseCharacter& fighter, Reaction* reaction, const HitData& hit) {
    // Damage is applied even without a reaction state. It comes first, so if it leaves the fighter
    // dead, the ChangeState below does nothing and the hit reaction cannot replace the death.
    fighter.OnGetDame(hit.dame);
    if (!reaction) return;
    // Copied before either branch, so the reaction works from this hit. A fighter already in the
    // same reaction restarts it through ReloadState instead of changing state.
    reaction->hitData = hit;
    if (fighter.currentState == reaction)
        reaction->ReloadState(nullptr);
    else
        fighter.ChangeState(reaction);
}

}  // namespace

void BaseCharacter::OnGetNormalHit(const HitData& hit, engine::Vector3 position) { ResolveBlockableHit(hit, position, false); }

// A hard hit's counter spawns no effect.
void BaseCharacter::OnGetHardHit(const HitData& hit, engine::Vector3 position) { ResolveBlockableHit(hit, position, true); }

void BaseCharacter::ResolveBlockableHit(const HitData& hit, engine::Vector3 position, bool hard) {
    // Ignored, blocked and countered hits return without calling OnGetDame; only the default
    // branch deals damage.
    switch (HitRules::VictimReaction(stateID(), canCounterAtk, hit)) {
        case HitReaction::Ignored: return;
        case HitReaction::Blocked:
            // The push is set before the reload, so the block state restarts with this hit's
            // values.
            blockState->SetForce(hit.pushVector, hit.moveTime);
            blockState->ReloadState(nullptr);
            return;
        case HitReaction::Countered: AnswerCounter(position, !hard); return;
        default:
            if (hard)
                TakeHitReaction(*this, hitHardState, hit);
            else
                TakeHitReaction(*this, hitNormalState, hit);
    }
}

// Does not ask VictimReaction, so neither a block nor a counter stops this hit.
void BaseCharacter::OnGetBrokenHit(const HitData& hit, engine::Vector3 /*position*/) {
    TakeHitReaction(*this, hitNormalState, hit);
}

// The counter answers with this fighter's own COUNTER hit. A counter reached while this fighter is still
// answering (a counter of a counter) is not answered again, or two countering fighters would answer forever.
void BaseCharacter::AnswerCounter(engine::Vector3 position, bool spawnEffect) {
    // Example: A hits B, who counters and strikes A; if A counters too, A's answer reaches B while
    // B's flag is still set and ends here. The calls then unwind and each clears its own flag.
    if (answeringCounter_) return;
    HitData* counter = GetHitData(HitDataIndexName::COUNTER);
    BaseCharacter* opponent = Opponent();
    if (!counter) LogMissingHit(HitDataIndexName::COUNTER);
    if (counter && opponent) {
        answeringCounter_ = true;
        opponent->OnGetHit(*counter, {});
        answeringCounter_ = false;
    }
    // The exchange above may have moved this fighter to another state, so the counter state is
    // reloaded only if it is still current.
    if (currentState == counterState) counterState->ReloadState(nullptr);
    if (spawnEffect && counter) SpawnEffect(counter->hitFx, position + engine::Vector3(GetOpDirection()));
}
