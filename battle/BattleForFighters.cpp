/*
 * Carries fighters' requests to the running battle: each override passes a call on to the camera,
 * the HUD, the tutorial or the battle manager. The object keeps no state and looks its target up
 * on every call, so one instance serves match after match. HUD updates are dropped when there is
 * no HUD, and the side and damage queries have fallback answers. Ending the battle, bringing
 * survival enemies and starting routines use the manager unchecked, so they need a running battle.
 */
#include "battle/BattleForFighters.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/TutorialManager.h"
#include "fighters/FighterBattle.h"
#include "game/GameData.h"

#include <utility>

namespace {

class BattleForFighters final : public FighterBattle {
public:
    void Shake(float amplitude, float duration) override { BattleCamera::Shake(amplitude, duration); }
    void StartSlowMotionFX(float duration, bool forcePosition) override { BattleCamera::StartSlowMotionFX(duration, forcePosition); }
    void BlackEffect(float targetAlpha, float time, float transitionTime) override {
        BattleCamera::BlackEffect(targetAlpha, time, transitionTime);
    }
    void StartBlackFX(float targetAlpha, float transitionTime) override { BattleCamera::StartBlackFX(targetAlpha, transitionTime); }
    void EndBlackFX(float transitionTime) override { BattleCamera::EndBlackFX(transitionTime); }
    engine::Vector3 CameraPosition() const override { return BattleCamera::Position(); }
    float CameraLeft() const override { return BattleCamera::GetLeft(); }
    float CameraRight() const override { return BattleCamera::GetRight(); }

    void SetHP(bool playerSide, float amount) override {
        if (BattleMenu* hud = BattleMenu::I()) playerSide ? hud->SetHPP1(amount) : hud->SetHPP2(amount);
    }
    void SetKI(bool playerSide, float ki) override {
        if (BattleMenu* hud = BattleMenu::I()) playerSide ? hud->SetKIP1(ki) : hud->SetKIP2(ki);
    }
    void ChangeCharacter(bool playerSide, const Team& characters, int index) override {
        if (BattleMenu* hud = BattleMenu::I())
            playerSide ? hud->ChangeCharacterP1(characters, index) : hud->ChangeCharacterP2(characters, index);
    }
    void NotifyAssist(bool playerSide, int id) override {
        if (BattleMenu* hud = BattleMenu::I()) playerSide ? hud->NotifyAssistP1(id) : hud->NotifyAssistP2(id);
    }
    bool IsAssistReady(bool playerSide) const override {
        BattleMenu* hud = BattleMenu::I();
        // Without a HUD no assist counts as ready.
        return hud && (playerSide ? hud->IsAssistReadyP1() : hud->IsAssistReadyP2());
    }
    void OnHitCount(bool left) override { BattleMenu::OnHitCount(left); }
    void ActEndFight(bool isPlayerWin) override { BattleMenu::ActEndFight(isPlayerWin); }

    bool OnTutorial() const override { return TutorialManager::OnTutorial; }
    void SetBlockSuccess() override { TutorialManager::SetBlockSuccess(); }
    void SetPlaySuperKI() override { TutorialManager::SetPlaySuperKI(); }
    void SetPlaySupportSkill() override { TutorialManager::SetPlaySupportSkill(); }
    void SetChangeFighter() override { TutorialManager::SetChangeFighter(); }

    BattleInformation* PlayerSide() const override {
        // Tests for a manager before asking for it, so the answer outside a battle is null.
        return BattleManager::IsInstanceValid() ? BattleManager::I()->PlayerInfo.get() : nullptr;
    }
    float GlobalDamageModifier() const override {
        // Without a battle the modifier is a neutral 1.
        return BattleManager::IsInstanceValid() ? BattleManager::I()->GlobalDamageModifier : 1;
    }
    void BattleEnd(bool isWin) override { BattleManager::I()->BattleEnd(isWin); }
    bool BringNewEnemyInSurvival() override {
        BattleManager* battle = BattleManager::I();
        // False tells the caller that no further enemy is coming, either because this is not
        // survival or because the run is over. True means the next wave has already been started
        // and counted.
        if (GameData::I().CurrentGameMode() != GameMode::SURVIVAL || battle->CheckEndSurvivalMode()) return false;
        battle->ShowNewEnemy();
        return true;
    }
    // The routine runs on the manager and not on the fighter that asked for it.
    void StartRoutine(engine::Routine routine) override { BattleManager::I()->StartRoutine(std::move(routine)); }
};

}  // namespace

void InstallBattleForFighters() {
    // Only the address is handed over, so the object must outlive every use; being static, it
    // lasts until the program ends and is the same one on a repeated call.
    static BattleForFighters battle;
    FighterBattle::Install(&battle);
}
