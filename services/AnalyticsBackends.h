#pragma once
// The three analytics back-ends: attribution (milestones and advert revenue only), app events, and the
// backend's analytics, which starts with the backend services and keeps what comes before.

#include "services/IAnalytic.h"

#include "engine/core/Event.h"

#include <deque>
#include <memory>
#include <optional>

namespace Corvane::Analytics {

class AttributionAnalytics : public IAnalytic {
public:
    explicit AttributionAnalytics(std::unique_ptr<Sdk::IAttributionSdk> sdk) : sdk_(std::move(sdk)) {}
    bool InitSuccess() const override { return initSuccess_; }
    void SetInitSuccess(bool success) override { initSuccess_ = success; }
    // (developer key, app id); nothing when either is empty.
    void Init(const std::vector<std::string>& args) override;
    // Every key and value as text.
    void TrackEvent(const std::string& eventName, const Params& parameters) override;
    void ApplicationOnPause(bool) override {}
    std::optional<std::string> AttributionId() const;

private:
    std::unique_ptr<Sdk::IAttributionSdk> sdk_;
    bool initSuccess_ = false;
    engine::Subscription tokenSubscription_;
};

class AppEventsAnalytics : public IAnalytic {
public:
    explicit AppEventsAnalytics(std::unique_ptr<Sdk::IAppEventsSdk> sdk) : sdk_(std::move(sdk)) {}
    bool InitSuccess() const override { return initSuccess_; }
    void SetInitSuccess(bool success) override { initSuccess_ = success; }
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& eventName, const Params& parameters) override { sdk_->LogAppEvent(eventName, parameters); }
    void ApplicationOnPause(bool paused) override;

private:
    std::unique_ptr<Sdk::IAppEventsSdk> sdk_;
    bool initSuccess_ = false;
};

class BackendAnalytics : public IAnalytic, public std::enable_shared_from_this<BackendAnalytics> {
public:
    static constexpr std::size_t kQueueLimit = 64;
    static constexpr const char* kLoginEvent = "login";

    explicit BackendAnalytics(std::unique_ptr<Sdk::IBackendAnalyticsSdk> sdk);
    bool InitSuccess() const override { return initSuccess_; }
    void SetInitSuccess(bool success) override { initSuccess_ = success; }
    // Made by make_shared. Starts on the main thread once the backend services have; the queued events then go
    // out in order.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& eventName, const Params& parameters) override;
    void ApplicationOnPause(bool) override {}
    std::size_t QueuedCount() const { return queue_.size(); }

private:
    void Start();
    void Send(const std::string& eventName, const Params& parameters);

    std::unique_ptr<Sdk::IBackendAnalyticsSdk> sdk_;
    bool initSuccess_ = false;
    bool overflowLogged_ = false;
    std::string deviceId_;
    std::deque<std::pair<std::string, Params>> queue_;
};

}  // namespace Corvane::Analytics
