#pragma once
// One step of the four-step melee combo: a lunge that stops when the step lands or is blocked, then, from the
// step's change time, the input that chains the next step (or, after the fourth, a block, charge or throw),
// carried out once the step's animation has played through.

#include "engine/core/Math.h"
#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

class CharacterAtkComboState : public FighterState {
public:
    static constexpr int kLastComboIndex = 3;

    CharacterAtkComboState(BaseCharacter* parent, int comboIndex)
        : FighterState(StateID::AtkComboStateID, parent), _comboIndex(comboIndex) {}

    int ComboIndex() const { return _comboIndex; }

    void LoadData() override;
    void EnterState() override;
    // Only the attack box's own result counts: anything else is ignored.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    const AtkStateData& Data() const;
    // The next state the input asks for now, or null.
    BasicState* ChosenNextState() const;

    int _comboIndex;
    float _runStateTime = 0;
    const AtkStateData* stateData = nullptr;
    float _atkSpeed = 0;
    bool _isHitOP = false;
    bool _isHitBlock = false;
    engine::Vector2 _atkDirection;
    BasicState* _nextState = nullptr;
};
