/*
 * Fills the time service settings in layers: Load fetches the JSON asset and hands it with getenv
 * to FromSources, which copies the asset's hosts first and the environment's values over them, so
 * the later source wins. Values are stored as found; IsValidHost and IsValidKey judge them
 * separately, when called.
 */
#include "framework/TimeServiceSettings.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace Corvane {
namespace {

constexpr const char* kAssetPath = "Config/TimeServices";
constexpr std::size_t kKeyLength = 12;

// Plain ASCII ranges keep the result independent of the locale. Colon and brackets admit a port
// and an IPv6 literal.
bool IsAuthorityChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

// Gives an empty view both for a missing scheme and for one with nothing after it; the match is
// case-sensitive.
std::string_view AfterScheme(std::string_view host) {
    for (std::string_view scheme : {"https://", "http://"})
        if (host.starts_with(scheme)) return host.substr(scheme.size());
    return {};
}

void ReadAssetHosts(const nlohmann::json& asset, TimeServiceSettings& settings) {
    auto hosts = asset.find("Hosts");
    if (hosts == asset.end() || !hosts->is_array()) return;
    // An entry that is not text is passed over but keeps its place, so later hosts still meet
    // their own service.
    for (std::size_t i = 0; i < settings.hosts.size() && i < hosts->size(); ++i)
        if ((*hosts)[i].is_string()) settings.hosts[i] = (*hosts)[i].get<std::string>();
}

void ReadEnvironment(const TimeServiceSettings::Environment& environment, TimeServiceSettings& settings) {
    for (std::size_t i = 0; i < settings.hosts.size(); ++i) {
        std::string name = TimeServiceSettings::kHostVariablePrefix + std::to_string(i);
        // A variable set to empty text still counts as set and blanks the asset's host.
        if (const char* value = environment(name.c_str())) settings.hosts[i] = value;
    }
    if (const char* value = environment(TimeServiceSettings::kKeyVariable)) settings.key = value;
}

}  // namespace

TimeServiceSettings TimeServiceSettings::Load() {
    auto asset = engine::Resources::LoadJson(kAssetPath);
    return FromSources(asset.get(), [](const char* name) { return std::getenv(name); });
}

TimeServiceSettings TimeServiceSettings::FromSources(const nlohmann::json* asset, const Environment& environment) {
    TimeServiceSettings settings;
    if (asset && asset->is_object()) ReadAssetHosts(*asset, settings);
    if (environment) ReadEnvironment(environment, settings);
    return settings;
}

bool TimeServiceSettings::IsValidHost(const std::string& host) {
    std::string_view authority = AfterScheme(host);
    // all_of is true for an empty range, so an empty authority needs its own test.
    return !authority.empty() && std::all_of(authority.begin(), authority.end(), IsAuthorityChar);
}

bool TimeServiceSettings::IsValidKey(const std::string& key) {
    auto upperOrDigit = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    return key.size() == kKeyLength && std::all_of(key.begin(), key.end(), upperOrDigit);
}

}  // namespace Corvane
