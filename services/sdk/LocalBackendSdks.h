#pragma once
// Local stand-ins of the backend SDK: the dependency check always passes, remote configuration serves
// remote_config.json from the data folder, messaging hands out a random token. Each answers from a thread of
// its own, as the real SDK does.

#include "services/sdk/BackendSdks.h"
#include "services/sdk/SdkWorker.h"

#include <mutex>

namespace Corvane::Sdk {

class LocalBackendSdk : public IBackendSdk {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;

private:
    SdkWorker worker_;
};

class LocalRemoteConfigSdk : public IRemoteConfigSdk {
public:
    static constexpr const char* kFileName = "remote_config.json";
    // The file is read on the worker thread; the path is taken now.
    LocalRemoteConfigSdk();
    void SetDefaults(const std::map<std::string, RemoteValue>& defaults) override;
    void Fetch(std::function<void(FetchInfo)> done) override;
    void Activate() override;
    bool GetBool(const std::string& key) override;
    std::int64_t GetInt(const std::string& key) override;

private:
    // Worker thread.
    FetchInfo ReadFile();
    RemoteValue Value(const std::string& key);

    const std::string path_;
    std::mutex mutex_;
    std::map<std::string, RemoteValue> defaults_, fetched_, active_;

    SdkWorker worker_;
};

class LocalMessagingSdk : public IMessagingSdk {
public:
    void Subscribe(std::function<void(const std::string&)> onToken, std::function<void(const std::string&)> onMessage) override;

private:
    SdkWorker worker_;
};

}  // namespace Corvane::Sdk
