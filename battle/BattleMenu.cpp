#include "battle/BattleMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Application.h"

// The HUD's look and behaviour are filled in with its template; these keep the battle's callers working.
BattleMenu* BattleMenu::I() { return engine::FindObjectOfType<BattleMenu>(); }

void BattleMenu::Init(const Corvane::UI::UIParams&) {}
void BattleMenu::HandleSafeChoice() {}
void BattleMenu::SetHPP1(float) {}
void BattleMenu::SetHPP2(float) {}
void BattleMenu::SetKIP1(float) {}
void BattleMenu::SetKIP2(float) {}
void BattleMenu::ChangeCharacterP1(const Team&, int) {}
void BattleMenu::ChangeCharacterP2(const Team&, int) {}
void BattleMenu::NotifyAssistP1(int) {}
void BattleMenu::NotifyAssistP2(int) {}
bool BattleMenu::IsAssistReadyP1() const { return true; }
bool BattleMenu::IsAssistReadyP2() const { return true; }
void BattleMenu::Startx2DamageNotice() {}
void BattleMenu::UpdateNewNPC() {}
engine::Routine BattleMenu::ReadyFX(std::function<void()> callback) {
    if (callback) callback();
    co_return;
}
void BattleMenu::ExcuteReadyFX(std::function<void()> callback) { StartRoutine(ReadyFX(std::move(callback))); }
void BattleMenu::PlayLoseEffect() {}
bool BattleMenu::IsPauseButtonVisible() const { return mPauseVisible; }
void BattleMenu::SetPauseButtonVisible(bool visible) { mPauseVisible = visible; }
void BattleMenu::OnHitCount(bool) {}
void BattleMenu::ActEndFight(bool) {}
