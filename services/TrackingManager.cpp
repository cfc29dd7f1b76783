/*
 * Sends usage events to two groups of analytics back-ends, the full group and the limited one.
 * Start builds them once through InitTracking, and until then this code has put nothing in either
 * list. The event helpers turn a game action into a name and a JSON object and pass it to
 * TrackEvent, which also feeds the limited group when the name is listed. Standard events go
 * through TrackStandardEvent first, and the advert helpers send a second event straight to the
 * limited group.
 */
#include "services/TrackingManager.h"

#include "engine/platform/Platform.h"
#include "services/AnalyticsBackends.h"
#include "services/BackendInstance.h"
#include "services/ServiceSettings.h"
#include "services/sdk/LocalJsonFile.h"
#include "services/sdk/SdkProvider.h"

namespace Corvane::Analytics {
namespace {

// The backend's standard event and parameter names.
constexpr const char* kTutorialBegin = "tutorial_begin";
constexpr const char* kTutorialComplete = "tutorial_complete";
constexpr const char* kLevelUp = "level_up";
constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";

// The default covers banners and whatever type has no case, so a newly added advert type is
// reported as a banner until it gets one.
const char* ViewEvent(Ads::AdsType type) {
    switch (type) {
    case Ads::AdsType::RewardedVideo: return "ADS_REWARD";
    case Ads::AdsType::Interstitial: return "ADS_INTERSTITIAL";
    default: return "ADS_BANNER";
    }
}

const char* ClickEvent(Ads::AdsType type) {
    switch (type) {
    case Ads::AdsType::RewardedVideo: return "ADS_REWARD_CLICK";
    case Ads::AdsType::Interstitial: return "ADS_INTERSTITIAL_CLICK";
    default: return "ADS_BANNER_CLICK";
    }
}

Params AdType(Ads::AdsType type) { return {{"af_adrev_ad_type", Ads::AdsTypeName(type)}}; }

}  // namespace

void TrackingManager::Start() {
    // Running InitTracking again would append the back-ends a second time, and one event would
    // then be sent twice.
    if (started_) return;
    started_ = true;
    attributionID_.reset();
    InitTracking();
}

void TrackingManager::InitTracking() {
    // The log must exist first, because the three SDKs made below all write through it.
    log_ = std::make_shared<Sdk::AnalyticsLog>(Sdk::DataFolderFile(Sdk::AnalyticsLog::kFileName), ServiceSettings::Current().analyticsLog);

    auto attribution = std::make_shared<AttributionAnalytics>(Sdk::SdkProvider::MakeAttribution(log_));
    LimitedAnalytics.push_back(attribution);
    attribution->Init({AttributionKey(), AttributionAppId()});
    // Read after Init, since the id is there once the back-end has started. TrackEvent adds it to
    // later events if it is set.
    attributionID_ = attribution->AttributionId();

    auto appEvents = std::make_shared<AppEventsAnalytics>(Sdk::SdkProvider::MakeAppEvents(log_));
    Analytics.push_back(appEvents);
    appEvents->Init({});

    auto backend = std::make_shared<BackendAnalytics>(Sdk::SdkProvider::MakeBackendAnalytics(log_));
    Analytics.push_back(backend);
    backend->Init({});
}

void TrackingManager::TrackEvent(const std::string& eventName, Params parameters) {
    // Null, an array or a plain value becomes an empty object, because the id below is written by
    // key.
    if (!parameters.is_object()) parameters = Params::object();
    // Holds the flush until this event has gone to all back-ends, the nested batch in
    // TrackLimitedEvent included. Before Start log_ is null, which Batch accepts.
    Sdk::AnalyticsLog::Batch batch(log_.get());
    // The limited back-ends get their copy before the id pair is added.
    if (LimitedEventList.contains(eventName)) TrackLimitedEvent(eventName, parameters);
    if (attributionID_) parameters["appsflyer_id"] = *attributionID_;
    for (const auto& analytic : Analytics) analytic->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, const std::string& Key, const std::string& value) {
    TrackEvent(eventName, Params{{Key, value}});
}

// Does not look at LimitedEventList and adds no attribution id; a direct caller has already
// decided that the event belongs here.
void TrackingManager::TrackLimitedEvent(const std::string& eventName, const Params& parameters) {
    Sdk::AnalyticsLog::Batch batch(log_.get());
    for (const auto& analytic : LimitedAnalytics) analytic->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackStandardEvent(const std::string& eventName, Params parameters) {
    // Without a backend instance the event is dropped, not kept for later.
    if (!BackendService::BackendInstance::HasInstance()) return;
    TrackEvent(eventName, std::move(parameters));
}

void TrackingManager::TutorialBegin() { TrackStandardEvent(kTutorialBegin, Params::object()); }
void TrackingManager::TutorialComplete() { TrackStandardEvent(kTutorialComplete, Params::object()); }

void TrackingManager::LevelUp(const std::string& character, int level) {
    TrackStandardEvent(kLevelUp, {{"character", character}, {"level", level}});
}

void TrackingManager::PostScore(const std::string& character, int level, int score) {
    TrackStandardEvent(kLevelUp, {{"character", character}, {"level", level}, {"score", score}});
}

void TrackingManager::EarnVirtualCurrency(const std::string& type, int amount) {
    TrackStandardEvent(kEarnVirtualCurrency, {{"virtual_currency_name", type}, {"value", amount}});
}

void TrackingManager::SpendVirtualCurrency(const std::string& type, int amount) {
    TrackStandardEvent(kSpendVirtualCurrency, {{"virtual_currency_name", type}, {"value", amount}});
}

// A rewarded video goes out as "ADS_REWARD" with the caller's parameters, then as "af_ad_view"
// with just the advert type. The second reaches the limited group whatever LimitedEventList holds.
void TrackingManager::TrackAdsView(Ads::AdsType type, Params parameters) {
    TrackEvent(ViewEvent(type), std::move(parameters));
    TrackLimitedEvent("af_ad_view", AdType(type));
}

void TrackingManager::TrackAdsClick(Ads::AdsType type) {
    TrackEvent(ClickEvent(type));
    TrackLimitedEvent("af_ad_click", AdType(type));
}

void TrackingManager::OnApplicationPause(bool paused) {
    for (const auto& analytic : Analytics) analytic->ApplicationOnPause(paused);
}

}  // namespace Corvane::Analytics
