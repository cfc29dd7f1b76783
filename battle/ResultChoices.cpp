/*
 * Keeps a result popup's buttons to one accepted choice and pays out its prize. Reset opens the
 * choices, Take or TakeForVideo closes them, and Release reopens them. The flag and the buttons'
 * interactable state change together.
 */
#include "battle/ResultChoices.h"

#include "battle/MatchExit.h"
#include "engine/ui/Button.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/BoosterPopup.h"
#include "menus/LimitedEventManager.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"

void ResultChoices::Reset(std::initializer_list<engine::ui::Button*> buttons) {
    buttons_.assign(buttons.begin(), buttons.end());
    taken_ = false;
    SetEnabled(true);
}

bool ResultChoices::Take(bool unloading) {
    if (taken_ || unloading) return false;
    taken_ = true;
    SetEnabled(false);
    return true;
}

bool ResultChoices::TakeForVideo(bool unloading, const std::string& location) {
    if (taken_ || unloading) return false;
    // The try is reported before availability is known, so taps without a ready video count too.
    GameTracking::TrackAdsTryView(GameTracking::AdsType::RewardedVideo, location);
    if (!Corvane::Ads::AdsManager::I()->IsRewardAvailable()) {
        ShowNoVideoMessage();
        // Nothing has been taken yet, so the other choices stay usable.
        return false;
    }
    return Take(unloading);
}

void ResultChoices::Release() {
    taken_ = false;
    SetEnabled(true);
}

void ResultChoices::SetEnabled(bool enabled) {
    // A button may be null or already gone.
    for (auto& button : buttons_)
        if (button) button->interactable_ = enabled;
}

bool ResultChoices::EventRuns() { return LimitedEventManager::I().IsActivateNow(); }

void ResultChoices::ShowNoVideoMessage() {
    MatchExit::PushOrSkip(GlobalInfo::UIPopupMessage, {std::string(BoosterPopup::kNoAdsTitle), std::string(BoosterPopup::kNoAdsText)}, nullptr);
}

void ResultChoices::Claim(RewardType type, int amount, int tokens, const std::string& location, std::function<void()> next) {
    // While the event runs, `next` moves behind the token claim, so it is passed on once, after
    // both rewards. The lambda copies its values because it runs after this function has returned.
    std::function<void()> then = next;
    if (EventRuns())
        then = [location, tokens, next] { LimitedEventManager::I().ClaimReward(RewardType::TOKEN, tokens, location, true, next); };
    GameData::I().ClaimReward(type, amount, location, true, then);
}
