/*
 * Plays the part of an advert network: loads are delayed jobs on the worker, shows push a test
 * screen, and each outcome reaches the listener as an event from the worker. The load flags and
 * the listener are shared under the mutex, while the screen and banner state stay with the main
 * thread. A full-screen advert must be loaded before it is shown, and showing uses it up. The
 * caller asks for the next interstitial itself; a rewarded video reloads after a failed load and
 * after its screen closes.
 */
#include "services/sdk/LocalAdNetwork.h"

#include "framework/ui/CanvasManager.h"
#include "services/sdk/TestAdScreen.h"

namespace Corvane::Sdk {

LocalAdNetwork::LocalAdNetwork(AdNetworkScenario scenario) : scenario_(std::move(scenario)) { TestAdScreen::RegisterTemplate(); }

LocalAdNetwork::~LocalAdNetwork() {
    // The banner's and the screen's callbacks capture this object, so both are taken down before
    // it goes.
    TestBanner::Hide();
    if (screen_ && screen_->IsShowing()) screen_->Close();
}

void LocalAdNetwork::SetListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void LocalAdNetwork::Raise(AdSdkEvent event) {
    worker_.Post(0, [this, event] {
        // The listener is copied under the lock and called outside it, so it may call back into
        // this class, for instance IsInterstitialReady, without deadlocking on the mutex.
        Listener listener;
        {
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (listener) listener(event);
    });
}

// The app key only opens the real network's account; the test network needs none.
void LocalAdNetwork::Init(const std::string&) { StartLoad(Type::RewardedVideo); }

void LocalAdNetwork::StartLoad(Type type) {
    {
        std::lock_guard lock(mutex_);
        // A request made while the same type is loading is dropped: both callers share one load
        // and its one event.
        if (loading_[type]) return;
        loading_[type] = true;
    }
    worker_.Post(scenario_.types[type].loadSeconds, [this, type] { FinishLoad(type); });
}

// Worker thread.
void LocalAdNetwork::FinishLoad(Type type) {
    bool ok = false;
    Listener listener;
    {
        std::lock_guard lock(mutex_);
        loading_[type] = false;
        // Each finished load takes the next outcome: with {false, true} the first load fails and
        // the second succeeds.
        ok = scenario_.types[type].NextLoadSucceeds(loads_[type]);
        loaded_[type] = ok;
        listener = listener_;
    }
    if (!listener) return;
    switch (type) {
    case Type::Banner: listener(ok ? AdSdkEvent::BannerLoaded : AdSdkEvent::BannerLoadFailed); break;
    case Type::Interstitial: listener(ok ? AdSdkEvent::InterstitialReady : AdSdkEvent::InterstitialLoadFailed); break;
    case Type::RewardedVideo:
        // Raised for success and failure alike; the listener learns which from
        // IsRewardedVideoAvailable, already up to date here.
        listener(AdSdkEvent::RewardedVideoAvailabilityChanged);
        // A failed video load is retried, as mediation does on its own.
        if (!ok) StartLoad(Type::RewardedVideo);
        break;
    }
}

bool LocalAdNetwork::IsLoaded(Type type) {
    std::lock_guard lock(mutex_);
    return loaded_[type];
}

void LocalAdNetwork::LoadBanner(bool top) {
    bannerTop_ = top;
    StartLoad(Type::Banner);
}

void LocalAdNetwork::DisplayBanner() {
    bannerWanted_ = true;
    if (IsLoaded(Type::Banner)) TestBanner::Show(bannerTop_, [this] { Raise(AdSdkEvent::BannerClicked); });
}

void LocalAdNetwork::HideBanner() {
    bannerWanted_ = false;
    TestBanner::Hide();
}

void LocalAdNetwork::LoadInterstitial() { StartLoad(Type::Interstitial); }
bool LocalAdNetwork::IsInterstitialReady() { return IsLoaded(Type::Interstitial); }
bool LocalAdNetwork::IsRewardedVideoAvailable() { return IsLoaded(Type::RewardedVideo); }

bool LocalAdNetwork::ShowFails(Type type, AdSdkEvent failEvent) {
    // The order matters: the list of show outcomes advances only when an advert is loaded and no
    // other screen is up. With {false, true}, a show without a loaded advert fails but leaves the
    // first entry for the next try.
    if (IsLoaded(type) && !(screen_ && screen_->IsShowing()) && !scenario_.types[type].NextShowFails(shows_[type])) return false;
    Raise(failEvent);
    return true;
}

void LocalAdNetwork::ShowInterstitial() {
    if (ShowFails(Type::Interstitial, AdSdkEvent::InterstitialShowFailed)) return;
    if (!OpenScreen(Type::Interstitial)) return Raise(AdSdkEvent::InterstitialShowFailed);
    Raise(AdSdkEvent::InterstitialOpened);
    Raise(AdSdkEvent::InterstitialShowSucceeded);
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (ShowFails(Type::RewardedVideo, AdSdkEvent::RewardedVideoShowFailed)) return;
    if (!OpenScreen(Type::RewardedVideo)) return Raise(AdSdkEvent::RewardedVideoShowFailed);
    Raise(AdSdkEvent::RewardedVideoOpened);
    Raise(AdSdkEvent::RewardedVideoStarted);
}

bool LocalAdNetwork::OpenScreen(Type type) {
    {
        std::lock_guard lock(mutex_);
        loaded_[type] = false;  // an advert shows once
    }
    // The cast gives null when Push returns nothing or a menu of another type, and both callers
    // then raise their show-failed event.
    auto* screen = dynamic_cast<TestAdScreen*>(UI::CanvasManager::I()->Push(TestAdScreen::kIdentifier));
    if (!screen) return false;
    // Kept so that ShowFails can refuse a second full-screen advert while this one is up.
    screen_ = screen;
    const AdTypeScenario& settings = scenario_.types[type];
    TestAdScreen::Script script;
    script.lengthSeconds = settings.videoSeconds;
    script.autoClose = settings.autoClose;
    // Only this branch passes the reward second on, so one set for an interstitial in the scenario
    // has no effect.
    if (type == Type::RewardedVideo) {
        script.title = "TEST REWARDED VIDEO";
        script.rewardSecond = settings.rewardSecond;
        script.onRewarded = [this] { Raise(AdSdkEvent::RewardedVideoRewarded); };
        script.onEnded = [this] { Raise(AdSdkEvent::RewardedVideoEnded); };
        script.onClicked = [this] { Raise(AdSdkEvent::RewardedVideoClicked); };
        script.onClosed = [this] {
            Raise(AdSdkEvent::RewardedVideoClosed);
            // The next video starts loading only now, so with loadSeconds 1 none is available for
            // about a second after closing.
            StartLoad(Type::RewardedVideo);
        };
    } else {
        script.title = "TEST INTERSTITIAL";
        script.onClicked = [this] { Raise(AdSdkEvent::InterstitialClicked); };
        script.onClosed = [this] { Raise(AdSdkEvent::InterstitialClosed); };
    }
    screen->Begin(std::move(script));
    return true;
}

}  // namespace Corvane::Sdk
