#pragma once
// Charging KI while the charge button is held: a start pose for the wait time, then the pool fills with
// the aura on. Entered with a full pool below the last power level, it transforms instead (100 KI).

#include "fighters/states/FighterState.h"

class CharacterChargeEnergyState : public FighterState {
public:
    static constexpr float kTransformCost = 100;

    explicit CharacterChargeEnergyState(BaseCharacter* parent)
        : FighterState(StateID::ChargeEnergyStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    void TransformToNextLevel();
    void ChargeStep();
    void StartCharging();
    void ShowAura(bool show) const;

    bool isActiveCharge = false;
    float waitTime = 0;
    bool isMaxKi = false;
};
