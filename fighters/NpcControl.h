#pragma once
// The fighter of the computer's side: its brain (the AI component on the same object) sets a plain input
// record and drives the NPC variants of the states. The scales and the end of the match come with the
// player and computer fighters.

#include "engine/core/Object.h"
#include "fighters/BaseCharacter.h"

class AIControl;

class NpcControl : public BaseCharacter {
public:
    void InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo, std::shared_ptr<BattleInformation> enemyInfo,
                     Levels levels) override;
    void MakeFSM() override;

    AIControl* GetAIControl() const { return aiControl.get(); }

    engine::Ref<AIControl> aiControl;
};
