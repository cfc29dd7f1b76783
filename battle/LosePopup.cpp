/*
 * Runs the choice after a defeat. Init starts the revive countdown if the battle still allows a
 * revive, and otherwise goes straight to OnMenu, where an expired countdown and a menu click also
 * end. OnMenu asks ReturnMenu for the destination and either starts the match exit or swaps this
 * popup for the win popup. ShowAds halts the countdown during a video, after which OnVideoEnded
 * revives the fighter or resumes with the time left. While sIsUnloadScene is set, OnMenu and
 * ShowAds do nothing.
 */
#include "battle/LosePopup.h"

#include "battle/BattleManager.h"
#include "battle/MatchExit.h"
#include "battle/ResultChoices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/TournamentManager.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"

#include <algorithm>

namespace {

constexpr float kShakeSeconds = 5;

void SetScale(const engine::Ref<engine::ui::Button>& button, float scale) {
    if (button) button->transform()->SetLocalScale({scale, scale, scale});
}
void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
BattleManager* Battle() { return MatchExit::CurrentBattle(); }

}  // namespace

void LosePopup::Init(const Corvane::UI::UIParams&) {
    // Dropping the old subscriptions keeps a repeated Init from making one click act twice.
    clicks_.clear();
    if (ButtonMenu) clicks_.push_back(ButtonMenu->onClick_.Subscribe([this] { OnMenu(); }));
    if (ButtonReborn) clicks_.push_back(ButtonReborn->onClick_.Subscribe([this] { ShowAds(); }));
    if (ButtonButtonFastForward) clicks_.push_back(ButtonButtonFastForward->onClick_.Subscribe([this] { FastForward(); }));
    // Undoes what an earlier showing may have left: OnMenu hides these buttons, and ShowAds greys
    // the revive button.
    SetShown(ButtonButtonFastForward, true);
    SetShown(ButtonMenu, true);
    StopCountdown();
    UpdateAdsStatus(true);
    BattleManager* battle = Battle();
    bool canReborn = battle && battle->CanReborn();
    RefreshUI(canReborn);
    if (canReborn) {
        StartCountdown(true);
        return;
    }
    SetScale(ButtonMenu, 1);
    OnMenu();
}

void LosePopup::OnDisable() {
    StopCountdown();
    BaseUIMenu::OnDisable();
}

void LosePopup::RefreshUI(bool canReborn) { SetShown(ButtonReborn, canReborn); }

void LosePopup::UpdateAdsStatus(bool available) {
    if (!ButtonReborn) return;
    ButtonReborn->interactable_ = available;
    if (auto* image = ButtonReborn->GetComponent<engine::ui::Image>()) image->greyMaterial = !available;
}

void LosePopup::StartCountdown(bool fresh) {
    StopCountdown();
    mRebornCheckThread = StartRoutine(CRRebornCheckThread(fresh));
}

void LosePopup::StopCountdown() {
    if (mRebornCheckThread.IsRunning()) StopRoutine(mRebornCheckThread);
    mRebornCheckThread = {};
}

engine::Routine LosePopup::CRRebornCheckThread(bool fresh) {
    // A resumed countdown skips this block, so it keeps its remaining time and does not shake the
    // button again.
    if (fresh) {
        SetScale(ButtonMenu, 0);
        // The shake lasts 5 s but starts with under 2 s left, so one from an earlier countdown
        // could still be running.
        if (ButtonReborn) engine::tween::KillTweensOf(ButtonReborn->transform());
        mRemainTime = MaxAdsWaitTime;
        shook_ = false;
    }
    for (;;) {
        if (mRemainTime <= 0) {
            SetShown(ButtonReborn, false);
            // Cleared before OnMenu, whose StopCountdown would otherwise stop the very routine
            // that is executing here.
            mRebornCheckThread = {};
            OnMenu();
            co_return;
        }
        mRemainTime -= engine::Time::deltaTime();
        // From 5 s, the menu button appears after about 3 s. Each FastForward takes off 1 s, so
        // three quick clicks bring it up at once.
        if (mRemainTime < MaxExitWaitTime) {
            SetScale(ButtonMenu, 1);
            if (!shook_ && ButtonReborn) {
                shook_ = true;
                engine::tween::ShakePosition(ButtonReborn->transform(), kShakeSeconds, {{8, 8}, 80, 90, true})
                    .SetEase(engine::tween::Ease::Linear);
            }
        }
        // The clamp matters because the last step, or a FastForward, can take the time below 0
        // before the next check. With 2.5 s left the fill is 0.5.
        if (AdsWaitTimeImage) AdsWaitTimeImage->fillAmount = std::clamp(mRemainTime / MaxAdsWaitTime, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
}

void LosePopup::ShowAds() {
    if (sIsUnloadScene) return;
    GameTracking::TrackAdsTryView(GameTracking::AdsType::RewardedVideo, UIIdentifier);
    auto* ads = Corvane::Ads::AdsManager::I();
    if (!ads->IsRewardAvailable()) {
        ResultChoices::ShowNoVideoMessage();
        return;
    }
    // Reached only when a video is available; without one the countdown keeps running behind the
    // message.
    StopCountdown();
    UpdateAdsStatus(false);
    // The callback may come after the popup is destroyed, and the Ref lets it notice that.
    engine::Ref<LosePopup> self(this);
    ads->ShowRewardVideo(
        [self](bool rewarded) {
            if (self) self->OnVideoEnded(rewarded);
        },
        UIIdentifier);
}

void LosePopup::OnVideoEnded(bool rewarded) {
    // A video that ends once the exit is under way or the popup is closed must not revive anyone.
    if (MatchExit::IsRunning() || !gameObject()->activeInHierarchy()) return;
    UpdateAdsStatus(true);
    if (!rewarded) {
        // Nothing granted: the countdown goes on, so the popup always ends.
        StartCountdown(false);
        return;
    }
    BattleManager* battle = Battle();
    // Asked again because the battle may have changed or gone during the video; the popup closes
    // either way.
    if (battle && battle->CanReborn()) battle->Reborn();
    Pop();
}

// More than a lookup: it can switch the game mode or report the loss to the tournament, so call it
// just once per exit. A match count of 1 overrides the mode and leads to the main menu.
std::string LosePopup::ReturnMenu() {
    GameData& data = GameData::I();
    if (data.GetMatchCount() == 1) {
        data.SetCurrentGameMode(GameMode::STORY);
        return GlobalInfo::UIMenuMain;
    }
    BattleManager* battle = Battle();
    switch (data.CurrentGameMode()) {
        case GameMode::SURVIVAL:
            if (battle && battle->GetDefeatNumber() > 0) return {};
            return GlobalInfo::UIMenuChooseFighter;
        case GameMode::TOURNAMENT:
            TournamentManager::I().OnMatchResult(false);
            return GlobalInfo::UIMenuTournament;
        case GameMode::STORY:
            return GlobalInfo::UIMenuStoryMode;
        default:
            return GlobalInfo::UIMenuChooseFighter;
    }
}

void LosePopup::OnMenu() {
    if (sIsUnloadScene) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    StopCountdown();
    SetShown(ButtonButtonFastForward, false);
    SetShown(ButtonReborn, false);
    std::string menu = ReturnMenu();
    if (menu.empty()) {
        Pop();
        Corvane::UI::CanvasManager::I()->Push(GlobalInfo::UIPopupWin);
    } else {
        MatchExit::Start({&sIsUnloadScene, UIIdentifier, MatchExit::Report::Lose, false, true, true, menu, nullptr});
    }
    SetShown(ButtonMenu, false);
}

void LosePopup::HandleSafeChoice() {
    if (sIsUnloadScene || !ButtonMenu || !ButtonMenu->gameObject()->activeInHierarchy()) return;
    // During the early countdown the button is active but scaled to 0, so the active check alone
    // would let the safe choice leave too soon.
    if (ButtonMenu->transform()->localScale().x > 0.9f) OnMenu();
}
