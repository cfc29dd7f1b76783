#pragma once
// The fighter of the player's side: reads the touch controls, takes the HP and KI boosters, pulses the
// haptics on hits, and loses the match when its team has no fighter left.

#include "fighters/BaseCharacter.h"

class PlayerControl : public BaseCharacter {
public:
    static constexpr float kHpBoost = 1.5f;
    static constexpr int kSortingDrop = 50;

    void InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo, std::shared_ptr<BattleInformation> enemyInfo,
                     Levels levels) override;
    void ChangeAnimationController(const std::string& path) override;
    void LoadLevelPower() override;
    bool PowerUpLevel() override;
    void OnGetHit(const HitData& hit, engine::Vector3 position) override;
    void OnDead() override;
    void OnWin() override;

    // The boosted max HP of a level after a transformation: the boost plus half of what the level added.
    static int BoostedMaxHP(int maxHP, int previousMaxHP);
};
