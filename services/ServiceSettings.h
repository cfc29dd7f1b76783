#pragma once
// The settings of the advert, analytics and backend services. Plain values come from the asset
// "Config/Services"; the environment overrides them and the keys, which are never logged.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Corvane {

struct ServiceSettings {
    // Environment variables.
    static constexpr const char* kAdsAppKeyVariable = "KICLASH_ADS_APP_KEY";
    static constexpr const char* kAttributionKeyVariable = "KICLASH_ATTRIBUTION_KEY";
    static constexpr const char* kAnalyticsLogVariable = "KICLASH_ANALYTICS_LOG";  // "0" or "1"

    // Secrets, never logged; the environment overrides them. The attribution key is the game's own
    // developer key; an empty one leaves that back-end unstarted.
    std::string adsAppKey;
    std::string attributionKey = "Qw7hRn2xTb5YpLs9DfVc4";
    // The app's package identifier, which the attribution back-end reports under.
    std::string appId = "com.corvane.kiclash";
    // Seconds before the first advert request, per loop.
    double adsFirstDelayTime = 10;
    // Usage events go to analytics.jsonl in the data folder.
    bool analyticsLog = true;

    using Environment = std::function<const char*(const char* name)>;
    static ServiceSettings Load();
    static ServiceSettings FromSources(const nlohmann::json* asset, const Environment& environment);

    // The settings of this run; tests replace them.
    static ServiceSettings& Current();
};

}  // namespace Corvane
