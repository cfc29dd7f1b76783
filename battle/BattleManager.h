#pragma once
// Runs one match inside the battle scene: set-up, intro, the global damage multiplier, survival waves, the one
// revive and the win and loss counts. Alive only while that scene is loaded.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/Singleton.h"

#include <memory>
#include <vector>

class BattleInformation;
class CharacterIndicator;
class MapInfo;

class BattleManager : public Corvane::SingletonMono<BattleManager> {
public:
    static constexpr int kSurvivalFighters = 7;  // a run ends once more fighters than this were used

    engine::Ref<CharacterIndicator> P1Indicator;  // handed to the sides only in a mirror match
    engine::Ref<CharacterIndicator> P2Indicator;
    std::shared_ptr<BattleInformation> PlayerInfo;  // the left side
    std::shared_ptr<BattleInformation> NPCInfo;     // the right side
    engine::Ref<MapInfo> currentMap;
    std::vector<int> remainFighters;  // roster fighters not yet placed in this match
    bool IsReborned = false;
    float x2DamageTimeCount = -1;  // seconds to the next rise; -1: the multiplier does not run

    float GlobalDamageModifier = 1;  // 1, 2, 3 ... after 0, 35, 70 s of match time

    // Once scene 1 is loaded: tables, HUD, map and teams, then the intro.
    void StartActionPhase();
    engine::Routine StartFight();
    void StartFightCallback();
    void OnDoneTutorial();
    void InitBattle();
    void CreatePlayer();
    void CreateNPC();
    void Init2ndTime(bool reinit);
    bool CanReborn() const { return !IsReborned; }
    void Reborn();
    void OnPause();
    void OnResume();

    // The last fighter of a side fell: counts the win or the loss.
    void BattleEnd(bool isWin);
    // The survival run is over once more than 7 fighters of the table were used.
    bool CheckEndSurvivalMode() const;
    // A beaten survival wave; the next pair comes in.
    void ShowNewEnemy();
    int GetDefeatNumber() const { return defeatNumber; }

    void Update() override;

private:
    engine::Routine CRStartActionPhase();
    engine::Routine CRShowNewEnemy();

    int defeatNumber = 0;  // computer teams beaten in this match
};
