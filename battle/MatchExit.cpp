/*
 * Runs the way from a battle back to the menus as one routine. Start claims the plan's guard,
 * wraps it in a GuardHold and passes both to RunWayBack on the game manager; destroying the hold
 * frees the guard and lowers the running count that IsRunning reads. The other functions are
 * helpers for popups whose menus may not be registered or whose answers may come late.
 */
#include "battle/MatchExit.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "game/GlobalInfo.h"
#include "menus/MenuNav.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"

#include <memory>

namespace {

using Corvane::UI::CanvasManager;
using Corvane::UI::eUILayer;

// Holds the guard for the routine's whole life, so a routine stopped half-way (its owner gone) frees it.
class GuardHold {
public:
    // Counts the run but leaves setting the flag to Start. A count is needed because exits with
    // different guards can overlap.
    GuardHold(bool* guard, int& running) : guard_(guard), running_(running) { ++running_; }
    ~GuardHold() {
        if (guard_) *guard_ = false;
        --running_;
    }
    GuardHold(const GuardHold&) = delete;
    GuardHold& operator=(const GuardHold&) = delete;

private:
    bool* guard_;
    int& running_;
};

void ShowInterstitial(const std::string& location) {
    auto* ads = Corvane::Ads::AdsManager::I();
    // Only the tracking depends on whether adverts were removed; the request itself goes out
    // either way.
    if (!ads->IsAdsRemoved()) GameTracking::TrackAdsTryView(GameTracking::AdsType::Interstitial, location);
    ads->ShowInterstitial(nullptr, location);
}

engine::Routine UnloadBattleScene() {
    // With no battle scene loaded the routine ends at once and the way back carries on.
    if (!engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex)) co_return;
    std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(kBattleSceneIndex);
    auto done = engine::WaitUntil{[unload] { return unload->isDone; }};
    co_await done;
}

}  // namespace

// Takes the plan by value: the routine outlives the caller's copy.
static engine::Routine RunWayBack(MatchExit::Plan plan, std::shared_ptr<GuardHold> hold) {
    if (plan.loseBanner) {
        if (BattleMenu* hud = BattleMenu::I()) hud->PlayLoseEffect();
        // The wait is kept even when there is no HUD to play the effect.
        co_await engine::WaitForSeconds{MatchExit::kLoseBannerSeconds};
    }
    if (plan.report == MatchExit::Report::Win) GameTracking::TrackWinMode();
    if (plan.report == MatchExit::Report::Lose) GameTracking::TrackLoseMode();
    if (!plan.videoWatched && GameManager::CanShowInterstitial()) ShowInterstitial(plan.location);

    // The pause hold taken by PausePopup is let go before the normal time scale is set.
    BattleCamera::SetPauseHeld(false);
    engine::Time::SetTimeScale(1);
    co_await UnloadBattleScene();

    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByBuildIndex(kMenuSceneIndex));
    CanvasManager* menus = CanvasManager::I();
    // Both layers are emptied before the return menu is pushed, so that the sweep cannot close it
    // again.
    menus->PopAllLayer(eUILayer::Popup);
    menus->PopAllLayer(eUILayer::Menu);
    if (plan.banner) Corvane::Ads::AdsManager::I()->ShowBanner();
    menus->Push(MatchExit::Reachable(plan.returnMenu));
    GameData::I().ResetCurrentBooster();
    // The versus screen drew the menus through the battle; they go back to drawing over the screen.
    if (auto* canvas = menus->UICanvas()) {
        canvas->renderMode_ = engine::ui::RenderMode::ScreenSpaceOverlay;
        canvas->worldCamera_ = nullptr;
    }
    // Freed before the follow-up runs, so that `then` finds the guard clear and can start
    // something that checks it.
    hold.reset();
    if (plan.then) plan.then();
}

bool MatchExit::Start(Plan plan) {
    // A plan without a guard is never refused.
    if (plan.guard && *plan.guard) return false;
    if (plan.guard) *plan.guard = true;
    // Made before the plan is moved away, and before the routine starts, so IsRunning already
    // counts this exit.
    auto hold = std::make_shared<GuardHold>(plan.guard, running_);
    GameManager::I()->StartRoutine(RunWayBack(std::move(plan), std::move(hold)));
    return true;
}

BattleManager* MatchExit::CurrentBattle() {
    return BattleManager::IsInstanceValid() ? BattleManager::I() : engine::FindObjectOfType<BattleManager>();
}

std::string MatchExit::Reachable(const std::string& menu) {
    return MenuNav::IsBuilt(menu) ? menu : GlobalInfo::UIMenuMain;
}

void MatchExit::PushOrSkip(const std::string& identifier, const Corvane::UI::UIParams& params, const std::function<void()>& instead) {
    if (MenuNav::IsBuilt(identifier)) {
        CanvasManager::I()->Push(identifier, params);
        return;
    }
    if (instead) instead();
}

void MatchExit::FollowUp(std::function<void()> action) {
    GameManager::I()->StartRoutine(Corvane::Utility::CRDelayFunction(kFollowUpDelay, [action = std::move(action)] {
        // Checked when the delay ends, not when the action is queued, so an exit begun in between
        // cancels it.
        if (!IsRunning() && action) action();
    }));
}
