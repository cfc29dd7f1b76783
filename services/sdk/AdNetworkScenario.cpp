/*
 * Overlays an optional JSON description on built-in advert settings, so the description has to
 * name only what it changes. Load picks the source and hands it to Parse, which starts from a
 * fresh scenario and fills each advert type through the small readers. One bad member rejects the
 * whole description, so the caller gets either all of it or the built-in values. The cycling calls
 * keep no position themselves: the caller owns the counters, which lets one const scenario serve
 * many loads and shows.
 */
#include "services/sdk/AdNetworkScenario.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "services/sdk/LocalJsonFile.h"

#include <nlohmann/json.hpp>

namespace Corvane::Sdk {
namespace {

// Indexed by AdNetworkScenario::Type, so the order must follow that enum; the same names are the
// JSON member keys.
constexpr std::array<const char*, 3> kTypeNames{"Banner", "Interstitial", "RewardedVideo"};

bool Cycled(const std::vector<bool>& values, std::size_t& counter, bool fallback) {
    if (values.empty()) return fallback;
    // The counter runs on and only the index wraps: with {true, false}, counters 0, 1 and 2 give
    // true, false, true.
    return values[counter++ % values.size()];
}

// Each reader leaves the target alone when the member is missing and fails on a wrong type.
bool ReadFlags(const nlohmann::json& object, const char* key, std::vector<bool>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    std::vector<bool> values;
    for (const auto& v : *it) {
        if (!v.is_boolean()) return false;
        values.push_back(v.get<bool>());
    }
    // Assigned only after all elements passed, so a bad list leaves the target as it was. An empty
    // array is accepted and makes Cycled use its fallback.
    out = std::move(values);
    return true;
}

bool ReadSeconds(const nlohmann::json& object, const char* key, double& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number() || it->get<double>() < 0) return false;
    out = it->get<double>();
    return true;
}

bool ReadRewardSecond(const nlohmann::json& object, std::optional<double>& out) {
    auto it = object.find("rewardSecond");
    if (it == object.end()) return true;
    // Null is not the same as missing: null takes the reward away, while a missing member keeps
    // the value already there.
    if (it->is_null()) {
        out.reset();
        return true;
    }
    double value = 0;
    if (!ReadSeconds(object, "rewardSecond", value)) return false;
    out = value;
    return true;
}

bool ReadFlag(const nlohmann::json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadType(const nlohmann::json& object, AdTypeScenario& type) {
    return object.is_object() && ReadFlags(object, "loadOutcomes", type.loadOutcomes) && ReadSeconds(object, "loadSeconds", type.loadSeconds) &&
           ReadFlags(object, "showFails", type.showFails) && ReadSeconds(object, "videoSeconds", type.videoSeconds) &&
           ReadRewardSecond(object, type.rewardSecond) && ReadFlag(object, "autoClose", type.autoClose);
}

}  // namespace

bool AdTypeScenario::NextLoadSucceeds(std::size_t& counter) const { return Cycled(loadOutcomes, counter, true); }
bool AdTypeScenario::NextShowFails(std::size_t& counter) const { return Cycled(showFails, counter, false); }

// RewardedVideo is not touched and keeps the struct's defaults: 5 seconds long, reward at second
// 5, no auto-close.
AdNetworkScenario::AdNetworkScenario() {
    types[Banner].videoSeconds = 0;
    types[Banner].rewardSecond.reset();
    types[Interstitial].videoSeconds = 3;
    types[Interstitial].rewardSecond.reset();
    types[Interstitial].autoClose = true;
}

std::optional<AdNetworkScenario> AdNetworkScenario::Parse(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    AdNetworkScenario scenario;
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        auto it = json.find(kTypeNames[i]);
        if (it != json.end() && !ReadType(*it, scenario.types[i])) {
            error = std::string(kTypeNames[i]) + " has a value of the wrong type or a negative time";
            return std::nullopt;
        }
    }
    return scenario;
}

AdNetworkScenario AdNetworkScenario::Load() {
    std::string name = kDataFileName;
    LocalJsonFile file = ReadLocalJsonFile(DataFolderFile(kDataFileName));
    std::shared_ptr<const nlohmann::json> asset;
    const nlohmann::json* json = file.json ? &*file.json : nullptr;
    // Checked before the asset is tried, so a data file with an error leads to the defaults and
    // not to the asset.
    if (!file.error.empty()) {
        engine::Log::Warning("Advert scenario {}", file.error);
        return {};
    }
    if (!json) {
        name = std::string(kAssetPath) + ".json";
        // The shared pointer keeps the asset's JSON alive while the raw pointer is parsed below.
        asset = engine::Resources::LoadJson(kAssetPath);
        json = asset.get();
    }
    if (!json) return {};
    std::string error;
    if (auto scenario = Parse(*json, error)) return *scenario;
    engine::Log::Warning("Advert scenario {}: {}, defaults stand", name, error);
    return {};
}

}  // namespace Corvane::Sdk
