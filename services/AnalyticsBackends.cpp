/*
 * Adapts three analytics SDKs to one interface, each with its own rule for the time before it is
 * ready. Attribution drops events until its keys are accepted and sends every value as text. App
 * events pass straight through, with the app activated at start and on each resume. Backend events
 * wait in a bounded queue until the shared backend gate opens, then go out after the login event.
 */
#include "services/AnalyticsBackends.h"

#include "engine/core/Log.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Utility.h"
#include "services/BackendInstance.h"
#include "services/PushMessaging.h"

#include <algorithm>

namespace Corvane::Analytics {

void AttributionAnalytics::Init(const std::vector<std::string>& args) {
    // Without both values initSuccess_ stays false, so TrackEvent drops its events and
    // AttributionId returns nothing.
    if (args.size() < 2 || args[0].empty() || args[1].empty()) return;
    sdk_->Start(args[0], args[1]);
    initSuccess_ = true;
    const std::string& token = BackendService::PushMessaging::MessagingToken();
    if (!token.empty()) {
        sdk_->SetUninstallToken(token);
        return;
    }
    // No token yet: the first one to arrive is forwarded, then the subscription ends itself.
    tokenSubscription_ = BackendService::PushMessaging::EventOnTokenReceived.Subscribe([this](const std::string& received) {
        sdk_->SetUninstallToken(received);
        tokenSubscription_.Reset();
    });
}

void AttributionAnalytics::TrackEvent(const std::string& eventName, const Params& parameters) {
    if (!initSuccess_) return;
    Params texts = Params::object();
    for (const auto& [key, value] : parameters.items()) {
        // Strings are copied because dump() would add quotes, turning menu into "menu" with the
        // quote marks included. Other values go through as text: -5 becomes "-5" and true becomes
        // "true".
        if (value.is_string()) texts[key] = value;
        else if (value.is_number_integer() && !value.is_number_unsigned()) texts[key] = std::to_string(value.get<std::int64_t>());
        else texts[key] = value.dump();
    }
    sdk_->SendEvent(eventName, texts);
}

std::optional<std::string> AttributionAnalytics::AttributionId() const {
    if (!initSuccess_) return std::nullopt;
    return sdk_->DeviceId();
}

void AppEventsAnalytics::Init(const std::vector<std::string>&) {
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        initSuccess_ = true;
        return;
    }
    sdk_->Init([this] {
        sdk_->ActivateApp();
        initSuccess_ = true;
    });
}

void AppEventsAnalytics::ApplicationOnPause(bool paused) {
    // Before the SDK is ready a resume is skipped, since the callback in Init does the first
    // activation.
    if (!paused && sdk_->IsInitialized()) sdk_->ActivateApp();
}

BackendAnalytics::BackendAnalytics(std::unique_ptr<Sdk::IBackendAnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

void BackendAnalytics::Init(const std::vector<std::string>&) {
    deviceId_ = Utility::GetUDID();
    // The gate may answer on another thread and much later. The weak pointer keeps a waiting
    // callback from extending this object's life, and the dispatcher moves Start to the main
    // thread. An object not owned by a shared_ptr would give an empty pointer here, and Start
    // would never run.
    std::weak_ptr<BackendAnalytics> weak = weak_from_this();
    BackendService::BackendInstance::ChecAndTryInit([weak] {
        MainThreadDispatcher::Enqueue([weak] {
            if (auto self = weak.lock()) self->Start();
        });
    });
}

void BackendAnalytics::Start() {
    // A second call must not send the login event again.
    if (initSuccess_) return;
    sdk_->SetUserId(deviceId_);
    sdk_->SetCollectionEnabled(true);
    sdk_->LogEvent(kLoginEvent, Params::object());
    initSuccess_ = true;
    auto queued = std::move(queue_);
    queue_.clear();
    for (const auto& [name, params] : queued) Send(name, params);
}

void BackendAnalytics::TrackEvent(const std::string& eventName, const Params& parameters) {
    if (initSuccess_) {
        Send(eventName, parameters);
        return;
    }
    // With 64 events waiting, the 65th pushes out the first, leaving 2 to 65. The warning is
    // logged once per object.
    if (queue_.size() >= kQueueLimit) {
        queue_.pop_front();
        if (!overflowLogged_) engine::Log::Warning("Backend analytics not started yet, oldest waiting events dropped");
        overflowLogged_ = true;
    }
    queue_.emplace_back(eventName, parameters);
}

// Text stays text, whole and floating numbers stay numbers, anything else goes as its text.
void BackendAnalytics::Send(const std::string& eventName, const Params& parameters) {
    auto plain = [](const Params& value) { return value.is_string() || value.is_number(); };
    // Parameters that are all plain, or an empty set, go out without a copy. Otherwise a new
    // object is built in which true, for example, becomes the text "true".
    if (std::all_of(parameters.begin(), parameters.end(), plain)) return sdk_->LogEvent(eventName, parameters);
    Params sent = Params::object();
    for (const auto& [key, value] : parameters.items())
        sent[key] = value.is_string() || value.is_number() ? value : Params(value.dump());
    sdk_->LogEvent(eventName, sent);
}

}  // namespace Corvane::Analytics
