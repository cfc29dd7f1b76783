/*
 * Runs one team in a battle: who is on the field, the KI its fighters share, switching, assist
 * calls and revival. CurrentCharacterIndex selects the active fighter, and the switch, assist and
 * indicator code all work from it. Fighters are moved by queueing states on them, after which the
 * change is reported through callbacks that SetSide binds to one side of FighterBattle. The
 * line-up has to be filled before SetUpKiPool, which sizes the pool from it.
 */
#include "fighters/BattleInformation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterIndicator.h"
#include "fighters/FighterBattle.h"
#include "fighters/states/CharacterAssistJumpInState.h"
#include "fighters/states/CharacterAssistJumpOutState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterUltimateSkillState.h"
#include "framework/Utility.h"

#include <cmath>

// An index out of range gives null, so the -1 that marks "no last character" needs no test of its
// own.
BaseCharacter* BattleInformation::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return CharacterList[static_cast<std::size_t>(index)].get();
}

BaseCharacter* BattleInformation::CurrentCharacter() const { return At(CurrentCharacterIndex); }

BaseCharacter* BattleInformation::LastCharacter() const { return At(mLastCharacter); }

// The next fighter in the list, wrapping round: with two fighters 0 gives 1 and 1 gives 0. A lone
// fighter is its own partner, and an empty team gives -1.
int BattleInformation::PartnerIndex() const { return Count() > 0 ? (CurrentCharacterIndex + 1) % Count() : -1; }

void BattleInformation::Reset() {
    CharacterList.clear();
    CurrentCharacterIndex = 0;
    TotalKI = TotalMaxKi = 0;
    mLastAssistId = mLastCharacter = -1;
    // Lies before any battle time, so the first switch isn't held back by the cooldown.
    mLastSwitchCharacterTime = -1;
}

void BattleInformation::SetSide(bool isPlayer) {
    // Each callback asks for FighterBattle::Current() when it is called, not when it is bound, so
    // it holds no pointer to a particular battle.
    UpdateHP = [isPlayer](float amount) { FighterBattle::Current().SetHP(isPlayer, amount); };
    UpdateKI = [isPlayer](float ki) { FighterBattle::Current().SetKI(isPlayer, ki); };
    UpdateCharacterUI = [isPlayer](const Team& characters, int index) {
        FighterBattle::Current().ChangeCharacter(isPlayer, characters, index);
    };
    NotifyAssist = [isPlayer](int id) { FighterBattle::Current().NotifyAssist(isPlayer, id); };
    IsAssistReady = [isPlayer] { return FighterBattle::Current().IsAssistReady(isPlayer); };
}

void BattleInformation::SetIndicator(CharacterIndicator* indicator) {
    mIndicator = indicator;
    UpdateIndicatorTarget();
}

void BattleInformation::UpdateIndicatorTarget() {
    BaseCharacter* active = CurrentCharacter();
    if (mIndicator && active) mIndicator->Follow(active->gameObject());
}

// Adds each fighter's maxKI, rounded to a whole number, to the base: 100.4 and 99.6 add 100 each.
// Empty slots and fighters without level data add nothing.
float BattleInformation::KiPoolSize(const Team& team) {
    float size = kPoolBase;
    for (const auto& fighter : team)
        if (fighter && fighter->currentPowerData()) size += std::nearbyint(fighter->currentPowerData()->maxKI);
    return size;
}

void BattleInformation::SetUpKiPool(bool startFull) {
    // Must be set before SetKI, which clamps to the pool size.
    TotalMaxKi = KiPoolSize(CharacterList);
    int size = static_cast<int>(TotalMaxKi);
    // A half start uses whole-number division, so a pool of 301 begins at 150.
    float start = startFull ? TotalMaxKi : static_cast<float>(size / 2);
    if (BaseCharacter* active = CurrentCharacter())
        active->SetKI(start);
    else
        TotalKI = start;
}

void BattleInformation::SwitchCharacter(int offset, bool force) {
    if (Count() == 0) return;
    if (offset > 0) engine::Log::Error("Exceed MaxChar");
    // Offset 0 means the next fighter and -1 the current one. C++ remainders can be negative,
    // hence the second Count(): with three fighters, index 0 and offset -2 give -1, then 2.
    int next = ((CurrentCharacterIndex + offset + 1) % Count() + Count()) % Count();
    BaseCharacter* incoming = At(next);
    if (!incoming || incoming->isDead()) return;
    float now = engine::Time::time();
    // Without force, the incoming fighter has to be in the null state and the cooldown must have
    // run out. Force lifts both conditions, but the check above still refuses a dead fighter.
    if (!force && (incoming->stateID() != StateID::NullStateID || mLastSwitchCharacterTime > now)) return;
    mLastSwitchCharacterTime = now + kSwitchCooldown;

    if (BaseCharacter* outgoing = CurrentCharacter()) LeaveField(outgoing);
    // The jump-in is placed while the outgoing fighter is still the active one.
    incoming->SwitchToMultipleState({incoming->jumpInState, incoming->idleState});
    mLastCharacter = CurrentCharacterIndex;
    CurrentCharacterIndex = next;
    // Sent after the index has moved, because the callback receives the index along with the team.
    NotifyLineUp();
    UpdateIndicatorTarget();
    if (FighterBattle::Current().OnTutorial()) FighterBattle::Current().SetChangeFighter();
}

void BattleInformation::LeaveField(BaseCharacter* outgoing) {
    // A dead fighter ignores ChangeState, so it can't jump out and is hidden after a delay
    // instead. The routine holds a Ref and tests it, as the fighter may be gone by then.
    if (outgoing->isDead() || outgoing->HP() <= 0) {
        engine::Ref<BaseCharacter> gone = outgoing;
        FighterBattle::Current().StartRoutine(Corvane::Utility::CRDelayFunction(kHideDelay, [gone] {
            if (gone) gone->HideCharacter();
        }));
        return;
    }
    // A state still in the queue would replace the jump-out request, so the queue is emptied
    // first.
    outgoing->ClearForceState();
    outgoing->ChangeState(outgoing->jumpOutState);
}

bool BattleInformation::CanRequestAssist() const {
    // Called onto itself, the only fighter would leave the field for good.
    if (Count() < 2 || !IsAssistReady || !IsAssistReady()) return false;
    BaseCharacter* partner = At(PartnerIndex());
    BaseCharacter* active = CurrentCharacter();
    if (!partner || partner->isDead() || !active || !active->currentPowerData()) return false;
    // The price is the active fighter's ultimate cost, not the partner's; RequestAssist deducts
    // the same amount.
    return TotalKI >= active->currentPowerData()->ultimateMoveData.kiCost;
}

void BattleInformation::RequestAssist() {
    if (!CanRequestAssist()) return;
    BaseCharacter* partner = At(PartnerIndex());
    BaseCharacter* active = CurrentCharacter();
    // The partner jumps in, performs its ultimate and leaves again, while CurrentCharacterIndex
    // stays put, so the active fighter remains the active one.
    partner->SwitchToMultipleState({partner->jumpInState, partner->ultimateSkillState, partner->jumpOutState});
    // Holds a position in the list, despite the name; NotifyAssist below gets the character id.
    mLastAssistId = PartnerIndex();
    // The assist's own ultimate then costs nothing.
    active->SetKI(active->KI() - active->currentPowerData()->ultimateMoveData.kiCost);
    if (NotifyAssist) NotifyAssist(partner->CharacterId());
    if (FighterBattle::Current().OnTutorial()) FighterBattle::Current().SetPlaySupportSkill();
}

void BattleInformation::OnDead(BaseCharacter* deadChar) {
    // Forgets the last assist if it is the fighter that died; the line-up is reported either way.
    if (mLastAssistId >= 0 && At(mLastAssistId) == deadChar) mLastAssistId = -1;
    NotifyLineUp();
}

void BattleInformation::AllReborn() {
    if (BaseCharacter* active = CurrentCharacter()) active->Reborn(0.5f);
    if (Count() > 1) {
        // Any index but the active one.
        int pick = engine::Random::Range(0, Count() - 1);
        // Steps over the active index: with three fighters and 1 active, a pick of 0 stays 0 and a
        // pick of 1 becomes 2.
        if (pick >= CurrentCharacterIndex) ++pick;
        if (BaseCharacter* other = At(pick)) other->Reborn(0.3f);
    }
    NotifyLineUp();
}

void BattleInformation::AllPause() {
    for (const auto& fighter : CharacterList)
        if (fighter) fighter->OnPause();
}

void BattleInformation::AllResume() {
    for (const auto& fighter : CharacterList)
        if (fighter) fighter->OnResume();
}

int BattleInformation::AliveCount() const {
    int alive = 0;
    for (const auto& fighter : CharacterList)
        if (fighter && !fighter->isDead()) ++alive;
    return alive;
}

void BattleInformation::NotifyLineUp() {
    // Does nothing while no callback is bound, so it can be called before SetSide.
    if (UpdateCharacterUI) UpdateCharacterUI(CharacterList, CurrentCharacterIndex);
}
