/*
 * Holds the game paused while the popup is open and offers three ways on. Resume releases the hold
 * itself, while Exit picks a return menu by game mode and leaves the release to MatchExit. The
 * handlers do nothing while sIsUnloadScene is set, which is the guard that Leave passes to
 * MatchExit.
 */
#include "battle/PausePopup.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/MatchExit.h"
#include "engine/ui/Button.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/TournamentManager.h"

#include <functional>

void PausePopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    // Earlier subscriptions are dropped first, so opening again leaves one per button.
    clicks_.clear();
    if (ButtonResume) clicks_.push_back(ButtonResume->onClick_.Subscribe([this] { Resume(); }));
    if (ButtonExit) clicks_.push_back(ButtonExit->onClick_.Subscribe([this] { Exit(); }));
    if (ButtonHelp) clicks_.push_back(ButtonHelp->onClick_.Subscribe([this] { Help(); }));
    BattleCamera::SetPauseHeld(true);
}

void PausePopup::Resume() {
    if (sIsUnloadScene) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    BattleCamera::SetPauseHeld(false);
    Pop();
    if (BattleManager* battle = MatchExit::CurrentBattle()) battle->OnResume();
}

void PausePopup::Help() {
    if (sIsUnloadScene) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    MatchExit::PushOrSkip(GlobalInfo::UIPopupControl, {}, nullptr);
}

void PausePopup::Exit() {
    if (sIsUnloadScene) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    GameData& data = GameData::I();
    // A match count of 1 overrides the mode: the game is put in story mode and returns to the main
    // menu.
    if (data.GetMatchCount() == 1) {
        data.SetCurrentGameMode(GameMode::STORY);
        Leave(GlobalInfo::UIMenuMain);
        return;
    }
    GameMode mode = data.CurrentGameMode();
    if (mode != GameMode::TOURNAMENT) {
        Leave(mode == GameMode::STORY ? GlobalInfo::UIMenuStoryMode : GlobalInfo::UIMenuChooseFighter);
        return;
    }
    // The answer can come after this popup is gone, so the callback holds a reference it can test.
    engine::Ref<PausePopup> self(this);
    std::function<void()> quit = [self] {
        // Tested before the loss is reported, so a late answer during another exit records
        // nothing.
        if (!self || sIsUnloadScene || MatchExit::IsRunning()) return;
        TournamentManager::I().OnMatchResult(false);
        self->Leave(GlobalInfo::UIMenuTournament);
    };
    // Passed twice: as the message's action and as the fallback that quits at once when the
    // message popup is not registered.
    MatchExit::PushOrSkip(GlobalInfo::UIPopupMessage, {std::string(kQuitTitle), std::string(kQuitText), std::function<void()>(), quit}, quit);
}

void PausePopup::Leave(const std::string& menu) {
    MatchExit::Start({&sIsUnloadScene, UIIdentifier, MatchExit::Report::None, false, true, false, menu, nullptr});
}
