/*
 * Lets a test drive the service code step by step on its own thread. The recording classes append
 * events to one shared record, so the order between back-ends can be checked, and keep the other
 * calls as plain public fields. The scripted classes store the callbacks they are given; the test
 * then plays the SDK's part by calling Answer, Complete or the stored messaging functions. Remote
 * values move from served_ to active_ when Activate is called, and reads fall back to the
 * defaults.
 */
#pragma once
// Test versions of the analytics and backend SDKs: threadless and deterministic. The analytics ones record
// what each back-end received; the backend ones hold their completions until the test answers them.

#include "services/sdk/AnalyticsSdks.h"
#include "services/sdk/BackendSdks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Sdk {

struct RecordedEvent {
    std::string backend, event;
    EventParams params;
};

// One record shared by the three scripted analytics SDKs, in arrival order.
using AnalyticsRecord = std::vector<RecordedEvent>;

// The key and app id given to Start are not kept, only the fact that it was called; the device id
// is a constant, so expected events can be written out in full.
class RecordingAttributionSdk : public IAttributionSdk {
public:
    explicit RecordingAttributionSdk(std::shared_ptr<AnalyticsRecord> record) : record_(std::move(record)) {}
    void Start(const std::string&, const std::string&) override { started_ = true; }
    std::string DeviceId() override { return "attribution-id"; }
    void SetUninstallToken(const std::string& value) override { token_ = value; }
    void SendEvent(const std::string& name, const EventParams& params) override { record_->push_back({"attribution", name, params}); }
    bool started_ = false;
    std::string token_;

private:
    std::shared_ptr<AnalyticsRecord> record_;
};

class RecordingAppEventsSdk : public IAppEventsSdk {
public:
    explicit RecordingAppEventsSdk(std::shared_ptr<AnalyticsRecord> record) : record_(std::move(record)) {}
    bool IsInitialized() override { return initialized_; }
    // Completes before returning, with initialized_ already true, so the callback may check
    // IsInitialized and log events. A repeated Init runs its callback too.
    void Init(std::function<void()> done) override {
        initialized_ = true;
        if (done) done();
    }
    void ActivateApp() override { ++activations_; }
    void LogAppEvent(const std::string& name, const EventParams& params) override { record_->push_back({"app_events", name, params}); }
    bool initialized_ = false;
    int activations_ = 0;

private:
    std::shared_ptr<AnalyticsRecord> record_;
};

class RecordingBackendAnalyticsSdk : public IBackendAnalyticsSdk {
public:
    explicit RecordingBackendAnalyticsSdk(std::shared_ptr<AnalyticsRecord> record) : record_(std::move(record)) {}
    void SetUserId(const std::string& id) override { userId_ = id; }
    void SetCollectionEnabled(bool enabled) override { collection_ = enabled; }
    void LogEvent(const std::string& name, const EventParams& params) override { record_->push_back({"backend_analytics", name, params}); }
    std::string userId_;
    // Starts false, so a test can tell that collection was switched on.
    bool collection_ = false;

private:
    std::shared_ptr<AnalyticsRecord> record_;
};

class ScriptedBackendSdk : public IBackendSdk {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override { pending_.push_back(std::move(done)); }
    // Answers the oldest check.
    void Answer(DependencyStatus status) {
        if (pending_.empty()) return;
        // Taken out of the queue before it runs, so a callback that asks for another check adds it
        // safely behind those still waiting. With checks A and B pending, the first Answer runs A
        // and the second B.
        auto done = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (done) done(status);
    }
    std::vector<std::function<void(DependencyStatus)>> pending_;
};

class ScriptedRemoteConfigSdk : public IRemoteConfigSdk {
public:
    void SetDefaults(const std::map<std::string, RemoteValue>& values) override { defaults_ = values; }
    void Fetch(std::function<void(FetchInfo)> done) override { pending_.push_back(std::move(done)); }
    // Copies the served values over the active ones as a whole: a key absent from the latest
    // successful fetch drops back to its default.
    void Activate() override { active_ = served_; }
    // The fallback also tells Value which type is wanted, so std::get finds the type it asks for
    // and does not throw.
    bool GetBool(const std::string& key) override { return std::get<bool>(Value(key, RemoteValue{false})); }
    std::int64_t GetInt(const std::string& key) override { return std::get<std::int64_t>(Value(key, RemoteValue{std::int64_t{0}})); }
    // Completes the oldest fetch; on success the values are served.
    void Complete(FetchInfo info, std::map<std::string, RemoteValue> values = {}) {
        if (pending_.empty()) return;
        // Stored before the callback runs, so the callback can call Activate and read the new
        // values. With another status the values argument is ignored and the earlier served_
        // stays.
        if (info.status == FetchStatus::Success) served_ = std::move(values);
        auto done = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (done) done(info);
    }
    std::map<std::string, RemoteValue> defaults_, served_, active_;
    std::vector<std::function<void(FetchInfo)>> pending_;

private:
    // Active values win over defaults, and the first map that has the key decides. If active_
    // holds true for a key and defaults_ holds 5, GetInt gives 0: the type differs, and the
    // default is not tried.
    RemoteValue Value(const std::string& key, RemoteValue fallback) const {
        for (const auto* values : {&active_, &defaults_})
            if (auto it = values->find(key); it != values->end()) return it->second.index() == fallback.index() ? it->second : fallback;
        return fallback;
    }
};

class ScriptedMessagingSdk : public IMessagingSdk {
public:
    // Keeps one pair of callbacks; a later call replaces it. The test delivers a token or message
    // by calling them, which must wait until Subscribe has filled them.
    void Subscribe(std::function<void(const std::string&)> token, std::function<void(const std::string&)> message) override {
        onToken_ = std::move(token);
        onMessage_ = std::move(message);
    }
    std::function<void(const std::string&)> onToken_, onMessage_;
};

}  // namespace Corvane::Sdk
