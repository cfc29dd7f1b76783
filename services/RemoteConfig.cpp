/*
 * Waits for the backend services, sets the defaults, then fetches remote values at the start and
 * on resume if enough time has passed. Answers may arrive on other threads, so they are queued to
 * the main thread, where the loading flag and last load time are kept. A successful fetch is
 * activated before UpdateGameParams is queued.
 */
#include "services/RemoteConfig.h"

#include "framework/MainThreadDispatcher.h"
#include "framework/Utility.h"
#include "services/BackendInstance.h"
#include "services/TrackingManager.h"
#include "services/sdk/SdkProvider.h"

namespace Corvane::BackendService {
namespace {

// Runs on the main thread while the component still exists.
void OnMainThread(const std::shared_ptr<engine::Ref<RemoteConfig>>& self, std::function<void(RemoteConfig&)> work) {
    MainThreadDispatcher::Enqueue([self, work = std::move(work)] {
        if (RemoteConfig* config = self->get()) work(*config);
    });
}

}  // namespace

RemoteConfig::RemoteConfig() = default;
RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::Start() {
    MainThreadDispatcher::I();
    self_ = std::make_shared<engine::Ref<RemoteConfig>>(this);
    // The callback holds this shared reference and not the component itself, because it may run on
    // another thread after the component is gone.
    auto self = self_;
    BackendInstance::ChecAndTryInit([self] { OnMainThread(self, [](RemoteConfig& config) { config.Init(); }); });
}

void RemoteConfig::Init() {
    if (mInited) return;
    sdk_ = Sdk::SdkProvider::MakeRemoteConfig();
    SetupDefaultConfig();
    // Set before the fetch, which returns at once while this is false. The defaults come after
    // sdk_ is made, so an override can reach it through Sdk().
    mInited = true;
    FetchDataAsync();
}

void RemoteConfig::FetchDataAsync() {
    if (!mInited || mIsLoading) return;
    double now = Utility::GetCurrentTimeSecond();
    // A last fetch far in the future (a clock set back) would block fetching for days.
    if (mLastLoadTime > now + kFetchIntervalSeconds) mLastLoadTime = now;
    // After a load at second 1000 the next fetch waits until 44200; kNeverFetched lies so far
    // below zero that the first one passes.
    if (now < mLastLoadTime + kFetchIntervalSeconds) return;
    mIsLoading = true;
    auto self = self_;
    sdk_->Fetch([self](Sdk::FetchInfo info) { OnMainThread(self, [info](RemoteConfig& config) { config.FetchComplete(info); }); });
}

void RemoteConfig::FetchComplete(Sdk::FetchInfo info) {
    double now = Utility::GetCurrentTimeSecond();
    switch (info.status) {
    case Sdk::FetchStatus::Success:
        sdk_->Activate();
        OnMainThread(self_, [](RemoteConfig& config) { config.UpdateGameParams(); });
        mLastLoadTime = now;
        break;
    case Sdk::FetchStatus::Failure:
        Analytics::TrackingManager::I()->TrackEvent("REMOTE_CONFIG_FAIL", "reason", Sdk::FetchFailureReasonName(info.reason));
        if (info.reason == Sdk::FetchFailureReason::Throttled) mLastLoadTime = info.throttleEndTime_;
        else if (info.reason == Sdk::FetchFailureReason::Error) mLastLoadTime = now + kRetrySeconds;
        break;
    case Sdk::FetchStatus::Pending: mLastLoadTime = now + kRetrySeconds; break;
    }
    // Every status reaches this line; a flag left on would make each later FetchDataAsync return
    // at once.
    mIsLoading = false;
}

void RemoteConfig::OnApplicationPause(bool paused) {
    if (!paused) FetchDataAsync();
}

}  // namespace Corvane::BackendService
