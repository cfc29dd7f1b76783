#pragma once
// Usage reporting: the manager hands every event to its analytics back-ends (app events and the backend's
// analytics get all, attribution only the limited list). The scene holds it as a GameTracking, the game's
// event catalogue, declared at the end of this header for the callers that name it.

#include "services/AdsTypes.h"
#include "services/IAnalytic.h"
#include "services/sdk/AnalyticsLog.h"

#include "framework/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Analytics {

class AttributionAnalytics;

class TrackingManager : public SingletonMono<TrackingManager> {
public:
    using Params = Analytics::Params;

    std::vector<std::shared_ptr<IAnalytic>> Analytics;
    std::vector<std::shared_ptr<IAnalytic>> LimitedAnalytics;
    // Events that also go to the limited back-ends; the flag is not read.
    static inline std::map<std::string, bool> LimitedEventList;
    // The attribution back-end's id of this install, once it started.
    std::optional<std::string> attributionID_;

    virtual std::string AttributionKey() const { return {}; }
    virtual std::string AttributionAppId() const { return {}; }
    virtual void InitTracking();
    virtual void TrackAdsView(Ads::AdsType type, Params parameters);
    virtual void TrackAdsClick(Ads::AdsType type);

    void TrackEvent(const std::string& eventName) { TrackEvent(eventName, Params::object()); }
    void TrackEvent(const std::string& eventName, Params parameters);
    void TrackEvent(const std::string& eventName, const std::string& Key, const std::string& value);
    void TrackLimitedEvent(const std::string& eventName, const Params& parameters);

    // The backend's standard events; nothing before the backend services started.
    void TutorialBegin();
    void TutorialComplete();
    void LevelUp(const std::string& character, int level);
    void PostScore(const std::string& character, int level, int score);
    void EarnVirtualCurrency(const std::string& type, int amount);
    void SpendVirtualCurrency(const std::string& type, int amount);

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void TrackStandardEvent(const std::string& eventName, Params parameters);

    std::shared_ptr<Sdk::AnalyticsLog> log_;
    bool started_ = false;
};

}  // namespace Corvane::Analytics

#include "services/GameTracking.h"
