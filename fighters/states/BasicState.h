#pragma once
// Base of every fighter state and the parameters a reload hands to the running state. One object per state
// class is built with the fighter and reused for the whole match; a state ends only through the fighter's
// ChangeState.

#include "fighters/StateID.h"

// What a reload tells the current state; the base carries nothing. A reload with no parameter passes null.
class ReloadStateParam {
public:
    virtual ~ReloadStateParam() = default;
};

// The attack box landed (true, false) or was blocked (false, true).
class AtkReloadParam : public ReloadStateParam {
public:
    AtkReloadParam(bool hitOP, bool hitBlock) : isHitOP(hitOP), isHitBlock(hitBlock) {}
    bool isHitOP = false;
    bool isHitBlock = false;
};

// A special move's report to its owner's current state: finished (1,0,0), missed (1,0,1), beam struggle
// started (0,1,0), beam struggle lost (1,1,1).
class SuperSkillReloadParam : public ReloadStateParam {
public:
    SuperSkillReloadParam(bool endSkill, bool hitSuperSkill, bool losehitFight)
        : isEndSkill(endSkill), isHitSuperSkill(hitSuperSkill), isLosehitFight(losehitFight) {}
    bool isEndSkill = false;
    bool isHitSuperSkill = false;
    bool isLosehitFight = false;
};

class BasicState {
public:
    explicit BasicState(StateID id) : _stateID(id) {}
    virtual ~BasicState() = default;
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;

    StateID ID() const { return _stateID; }

    // At set-up and at each power-up: take the record of the current power level.
    virtual void LoadData() {}
    // Every frame after ExcuseState: choose the next state.
    virtual void CheckNextState() {}
    // From outside while this state is current; null for a reload without a parameter. The parameter lives
    // only for the call.
    virtual void ReloadState(const ReloadStateParam* /*reloadData*/) {}
    // Every frame: the state's work.
    virtual void ExcuseState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}
    // Asked before entering states that cost KI.
    virtual bool CanEnterState() { return true; }

protected:
    StateID _stateID;
};
