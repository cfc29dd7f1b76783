#pragma once
// Runs one match inside the battle scene; alive only while that scene is loaded.

#include "framework/Singleton.h"

#include <memory>
#include <vector>

class BattleInformation;

class BattleManager : public Corvane::SingletonMono<BattleManager> {
public:
    std::shared_ptr<BattleInformation> PlayerInfo;  // the left side
    std::shared_ptr<BattleInformation> NPCInfo;     // the right side
    float GlobalDamageModifier = 1;                 // +1 every 35 s of match time
    std::vector<int> remainFighters;                // roster fighters not yet placed in this match

    // The last fighter of a side fell: counts the win or the loss.
    void BattleEnd(bool isWin);
    // The survival run is over once more than 7 fighters of the table were used.
    bool CheckEndSurvivalMode() const;
    // A beaten survival wave; the next pair comes in.
    void ShowNewEnemy();
    int GetDefeatNumber() const { return defeatNumber; }

private:
    int defeatNumber = 0;  // computer teams beaten in this match
};
