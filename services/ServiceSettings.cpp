/*
 * Builds the service settings in layers: the defaults in the struct, then the JSON asset, then the
 * environment, where a later layer overrides an earlier one. Current() loads them once and hands
 * out the same object.
 */
#include "services/ServiceSettings.h"

#include "engine/resources/Resources.h"
#include "game/JsonRead.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>

namespace Corvane {
namespace {

constexpr const char* kAssetPath = "Config/Services";

void ReadAsset(const nlohmann::json& asset, ServiceSettings& settings) {
    JsonRead::Text(asset, "appId", settings.appId);
    JsonRead::Real(asset, "adsFirstDelayTime", settings.adsFirstDelayTime);
    // A wait cannot be negative, so a delay of -5 becomes 0.
    if (settings.adsFirstDelayTime < 0) settings.adsFirstDelayTime = 0;
    JsonRead::Flag(asset, "analyticsLog", settings.analyticsLog);
}

void ReadEnvironment(const ServiceSettings::Environment& environment, ServiceSettings& settings) {
    if (const char* value = environment(ServiceSettings::kAdsAppKeyVariable)) settings.adsAppKey = value;
    if (const char* value = environment(ServiceSettings::kAttributionKeyVariable)) settings.attributionKey = value;
    // Only the exact text "0" turns the log off; "1" or another text turns it on.
    if (const char* value = environment(ServiceSettings::kAnalyticsLogVariable)) settings.analyticsLog = std::strcmp(value, "0") != 0;
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
    auto asset = engine::Resources::LoadJson(kAssetPath);
    return FromSources(asset.get(), [](const char* name) { return std::getenv(name); });
}

ServiceSettings ServiceSettings::FromSources(const nlohmann::json* asset, const Environment& environment) {
    ServiceSettings settings;
    // Both sources are optional: a null asset or an empty function is skipped and leaves the
    // values set so far.
    if (asset && asset->is_object()) ReadAsset(*asset, settings);
    if (environment) ReadEnvironment(environment, settings);
    return settings;
}

ServiceSettings& ServiceSettings::Current() {
    // Loaded on the first call, so later changes to the asset or the environment are not picked
    // up.
    static ServiceSettings settings = Load();
    return settings;
}

}  // namespace Corvane
