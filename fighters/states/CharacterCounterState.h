#pragma once
// The counter: a waiting stance in which a counterable hit is answered instead of taken; the answer plays
// the counter blow and spawns the record's special moves and effects in time.

#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

class CharacterCounterState : public FighterState {
public:
    explicit CharacterCounterState(BaseCharacter* parent) : FighterState(StateID::CounterStateID, parent) {}

    void LoadData() override;
    void EnterState() override;
    // Hit resolution found a counterable hit: the answer starts.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    float _runStateTime = 0;
    bool counterActive = false;
    const CounterStateData* stateData = nullptr;
    int spawnProjectileIndex = 0;
    int spawnFXIndex = 0;
};
