#pragma once
// The fighter of the computer's side: its brain (the AI component on the same object) sets a plain input
// record and drives the NPC variants of the states; the story and first-match scales, more damage taken
// under the POWER booster, and the win (or the next survival pair) when its team has no fighter left.

#include "engine/core/Object.h"
#include "fighters/BaseCharacter.h"

class AIControl;

class NpcControl : public BaseCharacter {
public:
    // The POWER booster's x1.3, as a ratio so the product is exact before it is rounded.
    static constexpr int kPowerBoostNumerator = 13;
    static constexpr int kPowerBoostDenominator = 10;
    static constexpr float kFirstMatchDamage = 0.2f;
    static constexpr float kFirstMatchHP = 0.3f;
    static constexpr int kSortingDrop = 100;

    void InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo, std::shared_ptr<BattleInformation> enemyInfo,
                     Levels levels) override;
    void MakeFSM() override;

    AIControl* GetAIControl() const { return aiControl.get(); }

    engine::Ref<AIControl> aiControl;
    void ChangeAnimationController(const std::string& path) override;
    void LoadLevelPower() override;
    void OnGetHit(const HitData& hit, engine::Vector3 position) override;
    void OnGetDame(int dame) override;
    void OnDead() override;
    void OnWin() override;

    static int PoweredDamage(int dame);

private:
    void ApplyScales(float damageScale, float hpScale);
};
