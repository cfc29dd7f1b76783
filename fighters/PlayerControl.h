#pragma once
// The fighter of the player's side: reads the touch controls. Its boosters, haptics and end of the match
// come with the player and computer fighters.

#include "fighters/BaseCharacter.h"

class PlayerControl : public BaseCharacter {
public:
    void InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo, std::shared_ptr<BattleInformation> enemyInfo,
                     Levels levels) override;
};
