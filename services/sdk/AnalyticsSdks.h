#pragma once
// What the game asks of its three analytics SDKs: attribution (milestones and advert revenue), app events,
// and the backend's analytics. Parameters are a JSON object of text, whole and floating values.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Corvane::Sdk {

using EventParams = nlohmann::ordered_json;

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
    // The SDK's own id of this install.
    virtual std::string DeviceId() = 0;
    // The push token, for uninstall tracking. Never logged.
    virtual void SetUninstallToken(const std::string& token) = 0;
    // Values arrive as text.
    virtual void SendEvent(const std::string& name, const EventParams& params) = 0;
};

class IAppEventsSdk {
public:
    virtual ~IAppEventsSdk() = default;
    virtual bool IsInitialized() = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParams& params) = 0;
};

class IBackendAnalyticsSdk {
public:
    virtual ~IBackendAnalyticsSdk() = default;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};

}  // namespace Corvane::Sdk
