/*
 * Shows the countdown of the rest between story missions and offers two ways to shorten it. The
 * lock end lives in GameData; the popup keeps just the mission's limits, the callback and a
 * refresh timer, and works out the time left and the price anew on each use. Diamonds and adverts
 * both end in OnRecover, which either refreshes the popup or closes it and runs the callback.
 */
#include "menus/StoryLockPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/ConfigStoryMode.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Fractional, and negative once the lock is over.
double SecondsLeft() { return GameData::I().GetStoryModeLockTime() - Corvane::Utility::GetCurrentTimeSecond(); }

template <typename T>
const T* Param(const Corvane::UI::UIParams& params, std::size_t i) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a mistyped
    // entry reads like a missing one.
    return i < params.size() ? std::any_cast<T>(&params[i]) : nullptr;
}

}  // namespace

int StoryLockPopup::DiamondCost(int remain, int waitTime, int diamondRequire) {
    if (waitTime <= 0) return std::max(1, diamondRequire);
    // For 900 s left of 3600 s at 10 diamonds the share is 2.5, so the price is 3; with 0 s left
    // it is still 1.
    float share = static_cast<float>(remain) * static_cast<float>(diamondRequire) / static_cast<float>(waitTime);
    return std::max(1, static_cast<int>(std::ceil(share)));
}

void StoryLockPopup::Start() {
    MenuWidgets::SetText(AdsReduceTime, "Reduce " + std::to_string(AdsTimeReduce) + "s");
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
    if (AdsButton) clicks_.push_back(AdsButton->onClick_.Subscribe([this] { ShowAds(); }));
    if (DiamondButton) clicks_.push_back(DiamondButton->onClick_.Subscribe([this] { BuyRecovery(); }));
}

void StoryLockPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    const auto* mission = Param<StoryModeMission>(initParams, 0);
    if (!mission) engine::Log::Warning("StoryLockPopup opened without a mission: the whole wait is priced at 1 diamond");
    mMaxDiamondCost = mission ? mission->DiamondRequire : 0;
    // A negative wait becomes 0, which means "unknown" in the pricing and switches the clamping
    // off.
    mMaxCooldown = mission ? std::max(0, mission->WaitTime) : 0;
    const auto* callback = Param<std::function<void()>>(initParams, 1);
    mCallback = callback ? *callback : nullptr;
    UpdateAdsButton(true);
    ClampLock();
    UpdatePrice();
    // Makes the very next Update refresh, so the time text does not wait a second.
    mDelayUpdateTime = 0;
}

void StoryLockPopup::ClampLock() const {
    double excess = SecondsLeft() - mMaxCooldown;
    // Rounded up so the rest fits the limit: with a 3600 s wait and 4000.2 s left, 401 s come off
    // and 3599.2 s remain.
    if (mMaxCooldown > 0 && excess > 0) GameData::I().ReduceStoryModeLockTime(static_cast<int>(std::ceil(excess)));
}

int StoryLockPopup::GetRemainSecond() const {
    int remain = std::max(static_cast<int>(std::ceil(SecondsLeft())), 0);
    return mMaxCooldown > 0 ? std::min(remain, mMaxCooldown) : remain;
}

int StoryLockPopup::GetDiamondCost() const { return DiamondCost(GetRemainSecond(), mMaxCooldown, mMaxDiamondCost); }

void StoryLockPopup::UpdatePrice() { MenuWidgets::SetText(DiamondPriceText, std::string("x").append(std::to_string(GetDiamondCost()))); }

void StoryLockPopup::UpdateAdsButton(bool ready) { MenuWidgets::SetClickable(AdsButton, ready); }

void StoryLockPopup::Refresh() {
    ClampLock();
    MenuWidgets::SetText(WaitTimeText, "Let our heroes rest a little bit!\nRemain time: " +
                                           Corvane::Utility::TimeFormat(static_cast<float>(GetRemainSecond())));
    UpdatePrice();
}

void StoryLockPopup::Update() {
    // Unscaled time keeps the countdown going while the game's time scale is 0.
    mDelayUpdateTime -= engine::Time::unscaledDeltaTime();
    if (mDelayUpdateTime > 0) return;
    mDelayUpdateTime = kRefreshSeconds;
    Refresh();
}

void StoryLockPopup::BuyRecovery() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (!GameData::I().UseHardCurrency(GetDiamondCost())) return;
    // The extra second takes the lock end clearly into the past: 119.4 s left reads as 120, 121 s
    // come off, and OnRecover sees -1.6.
    OnRecover(GetRemainSecond() + 1);
}

void StoryLockPopup::ShowAds() {
    RewardOffer::Show<StoryLockPopup>(this, GlobalInfo::UIPopupStoryLock, [](bool rewarded, StoryLockPopup* popup) {
        if (!rewarded) return;
        // The video was watched although the popup is gone: the lock still gets shorter, but no
        // callback runs.
        if (!popup) {
            GameData::I().ReduceStoryModeLockTime(AdsTimeReduce);
            return;
        }
        popup->OnRecover(AdsTimeReduce);
        popup->UpdatePrice();
    });
}

void StoryLockPopup::OnRecover(int timeReduce) {
    GameData::I().ReduceStoryModeLockTime(timeReduce);
    if (SecondsLeft() > 0) {
        Refresh();
        return;
    }
    // Copied out before the pop, so that running it afterwards does not touch this popup.
    std::function<void()> then = mCallback;
    Corvane::UI::CanvasManager::I()->PopSelf(this, false);
    if (then) then();
}

void StoryLockPopup::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    Pop();
}

void StoryLockPopup::HandleSafeChoice() { OnBack(); }
