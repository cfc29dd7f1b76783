#pragma once
// Runs one match inside the battle scene; alive only while that scene is loaded.

#include "framework/Singleton.h"

class BattleManager : public Corvane::SingletonMono<BattleManager> {
public:
    float GlobalDamageModifier = 1;  // +1 every 35 s of match time
};
