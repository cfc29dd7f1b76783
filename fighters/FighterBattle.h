#pragma once
// What a fighter asks of the battle it fights in: the camera's effects, the HUD's bars and counters, the
// tutorial's checks and the battle's own state. fighters/ declares it and never includes battle/; battle/
// implements it and installs it at start-up. Until then a quiet stand-in answers: no camera, no HUD, no
// tutorial, no battle.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <vector>

class BaseCharacter;
class BattleInformation;

class FighterBattle {
public:
    using Team = std::vector<engine::Ref<BaseCharacter>>;

    virtual ~FighterBattle() = default;

    static FighterBattle& Current();
    // Null puts the stand-in back.
    static void Install(FighterBattle* battle);

    // --- camera ---
    virtual void Shake(float /*amplitude*/, float /*duration*/) {}
    virtual void StartSlowMotionFX(float /*duration*/, bool /*forcePosition*/) {}
    virtual void BlackEffect(float /*targetAlpha*/, float /*time*/, float /*transitionTime*/) {}
    virtual void StartBlackFX(float /*targetAlpha*/, float /*transitionTime*/) {}
    virtual void EndBlackFX(float /*transitionTime*/) {}
    virtual engine::Vector3 CameraPosition() const { return {}; }
    virtual float CameraLeft() const { return 0; }
    virtual float CameraRight() const { return 0; }

    // --- HUD, by side (the player's is the left one) ---
    virtual void SetHP(bool /*playerSide*/, float /*amount*/) {}
    virtual void SetKI(bool /*playerSide*/, float /*ki*/) {}
    virtual void ChangeCharacter(bool /*playerSide*/, const Team& /*characters*/, int /*index*/) {}
    virtual void NotifyAssist(bool /*playerSide*/, int /*id*/) {}
    virtual bool IsAssistReady(bool /*playerSide*/) const { return false; }
    virtual void OnHitCount(bool /*left*/) {}
    virtual void ActEndFight(bool /*isPlayerWin*/) {}

    // --- tutorial ---
    virtual bool OnTutorial() const { return false; }
    virtual void SetBlockSuccess() {}
    virtual void SetPlaySuperKI() {}
    virtual void SetPlaySupportSkill() {}
    virtual void SetChangeFighter() {}

    // --- the battle ---
    virtual BattleInformation* PlayerSide() const { return nullptr; }
    virtual float GlobalDamageModifier() const { return 1; }
    virtual void BattleEnd(bool /*isWin*/) {}
    // Survival mode goes on with a new enemy: true when one was brought in and the match does not end.
    virtual bool BringNewEnemyInSurvival() { return false; }
    // Runs on the battle's own object, so it outlives the fighter that started it; dropped without a battle.
    virtual void StartRoutine(engine::Routine /*routine*/) {}
};
