#pragma once
// Where the network time comes from: the host of each time service and the third service's key.
// Hosts come from the asset "Config/TimeServices"; the environment overrides them and alone holds the key.

#include <array>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Corvane {

struct TimeServiceSettings {
    static constexpr int kServiceCount = 3;
    // Environment variables: KICLASH_TIME_SERVICE_HOST_0 .. _2 and KICLASH_TIME_SERVICE_KEY.
    static constexpr const char* kHostVariablePrefix = "KICLASH_TIME_SERVICE_HOST_";
    static constexpr const char* kKeyVariable = "KICLASH_TIME_SERVICE_KEY";

    // "scheme://host[:port]", no path. An empty or invalid host makes its service fail without a request.
    std::array<std::string, kServiceCount> hosts;
    // Never logged. Empty or malformed: the third service fails without a request.
    std::string key;

    using Environment = std::function<const char*(const char* name)>;
    // The asset's hosts (a missing asset leaves them empty), then the environment's values where set.
    static TimeServiceSettings Load();
    static TimeServiceSettings FromSources(const nlohmann::json* asset, const Environment& environment);

    // http or https and an authority of host-name characters only, so nothing can reach the path or query.
    static bool IsValidHost(const std::string& host);
    // 12 upper-case letters and digits.
    static bool IsValidKey(const std::string& key);
};

}  // namespace Corvane
