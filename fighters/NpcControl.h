#pragma once
// The fighter of the computer's side: a plain input record that its AI sets. The AI, the scales and the end
// of the match come with the player and computer fighters.

#include "fighters/BaseCharacter.h"

class NpcControl : public BaseCharacter {
public:
    void InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo, std::shared_ptr<BattleInformation> enemyInfo,
                     Levels levels) override;
};
