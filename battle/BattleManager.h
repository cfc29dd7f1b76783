#pragma once
// Runs one match inside the battle scene: set-up, intro, the global damage multiplier, survival waves, the one
// revive and the win and loss counts. Alive only while that scene is loaded.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/Singleton.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class BaseCharacter;
class BattleInformation;
class CharacterIndicator;
class MapInfo;
namespace engine {
class Transform;
}  // namespace engine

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
    // False (one error line) when the map is missing: nothing is built.
    bool InitBattle();
    void CreatePlayer();
    void CreateNPC();
    void Init2ndTime(bool reinit);
    bool CanReborn() const { return !IsReborned; }
    void Reborn();
    void OnPause();
    void OnResume();

    // The last fighter of a side fell: counts the win or the loss.
    void BattleEnd(bool isWin);
    // The survival run is over once more than 7 fighters of the table were used, or when no fighter is left
    // for another wave.
    bool CheckEndSurvivalMode() const;
    // A beaten survival wave; the next pair comes in.
    void ShowNewEnemy();
    int GetDefeatNumber() const { return defeatNumber; }

    // The map's template name for this match: drawn at random, the story mission's in story mode, the winter
    // map when the settings force it or the event dresses "Map5". Empty without map records.
    static std::string ChooseMapName();

    void Update() override;

private:
    struct Side {
        std::shared_ptr<BattleInformation> own;
        std::shared_ptr<BattleInformation> enemy;
        const std::array<int, 2>& ids;
        const char* fighterTemplate;
        engine::Transform* spawnPoint;
    };

    engine::Routine CRStartActionPhase();
    engine::Routine CRShowNewEnemy();
    void ShowPreBattleInterstitial();
    bool LoadMap();
    void InitCamera();
    void StartDamageTimer();
    void CreateTeam(const Side& side);
    BaseCharacter* SpawnFighter(const Side& side, int id);
    bool IsMirrorMatch() const;
    BaseCharacter* ActivePlayer() const;
    BaseCharacter* ActiveNpc() const;
    void DrawSurvivalPair();
    void PlaceFacingPlayer(BaseCharacter* npc) const;

    int defeatNumber = 0;  // computer teams beaten in this match
};
