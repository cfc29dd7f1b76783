#pragma once
// Fetches the remote configuration once the backend services have started, then on every resume, at most
// once per 12 hours. Fetch results are handled on the main thread; subclasses apply the values.

#include "services/sdk/BackendSdks.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace Corvane::BackendService {

class RemoteConfig : public engine::Behaviour {
public:
    static constexpr double kFetchIntervalSeconds = 43200;
    static constexpr double kRetrySeconds = 300;
    static constexpr double kNeverFetched = -999999999;

    RemoteConfig();
    ~RemoteConfig() override;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Init();
    void FetchDataAsync();
    // Main thread.
    void FetchComplete(Sdk::FetchInfo info);
    virtual void SetupDefaultConfig() {}
    virtual void UpdateGameParams() {}

    bool IsInited() const { return mInited; }
    bool IsLoading() const { return mIsLoading; }
    double LastLoadTime() const { return mLastLoadTime; }

protected:
    Sdk::IRemoteConfigSdk* Sdk() const { return sdk_.get(); }

private:
    bool mInited = false;
    bool mIsLoading = false;
    double mLastLoadTime = kNeverFetched;
    std::unique_ptr<Sdk::IRemoteConfigSdk> sdk_;
    // The way back from other threads: read on the main thread only.
    std::shared_ptr<engine::Ref<RemoteConfig>> self_;
};

}  // namespace Corvane::BackendService
