#pragma once
// Local stand-ins of the three analytics SDKs: each writes what it receives to the analytics log under its
// back-end name. Ids, keys and tokens they are given stay in memory, never in the file.

#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/AnalyticsSdks.h"

#include <memory>

namespace Corvane::Sdk {

class LocalAttributionSdk : public IAttributionSdk {
public:
    static constexpr const char* kBackend = "attribution";
    explicit LocalAttributionSdk(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
    void Start(const std::string& developerKey, const std::string& appId) override;
    std::string DeviceId() override { return installId_; }
    void SetUninstallToken(const std::string& token) override { hasToken_ = !token.empty(); }
    void SendEvent(const std::string& name, const EventParams& params) override;

private:
    std::shared_ptr<AnalyticsLog> log_;
    std::string installId_;  // random per run, not the device identifier
    bool hasToken_ = false;
};

class LocalAppEventsSdk : public IAppEventsSdk {
public:
    static constexpr const char* kBackend = "app_events";
    explicit LocalAppEventsSdk(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
    bool IsInitialized() override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const EventParams& params) override { log_->Append(kBackend, name, params); }

private:
    std::shared_ptr<AnalyticsLog> log_;
    bool initialized_ = false;
};

class LocalBackendAnalyticsSdk : public IBackendAnalyticsSdk {
public:
    static constexpr const char* kBackend = "backend_analytics";
    explicit LocalBackendAnalyticsSdk(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
    void SetUserId(const std::string&) override {}
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const EventParams& params) override { log_->Append(kBackend, name, params); }

private:
    std::shared_ptr<AnalyticsLog> log_;
};

}  // namespace Corvane::Sdk
