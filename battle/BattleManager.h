#pragma once
// Runs one match inside the battle scene; alive only while that scene is loaded.

#include "framework/Singleton.h"

#include <memory>

class BattleInformation;

class BattleManager : public Corvane::SingletonMono<BattleManager> {
public:
    std::shared_ptr<BattleInformation> PlayerInfo;  // the left side
    std::shared_ptr<BattleInformation> NPCInfo;     // the right side
    float GlobalDamageModifier = 1;                 // +1 every 35 s of match time
};
