#pragma once
// How the local test advert network behaves: per advert type, the load outcomes it cycles through, how long a
// load takes, which shows fail, and for full-screen adverts their length, the reward second and auto-close.
// Read from "ad_network.json" in the data folder, else the asset "Config/AdNetwork".

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Sdk {

struct AdTypeScenario {
    std::vector<bool> loadOutcomes{true};  // cycled, one per load
    double loadSeconds = 1;
    std::vector<bool> showFails{false};  // cycled, one per show
    double videoSeconds = 5;
    std::optional<double> rewardSecond = 5;  // none: the network never reports a reward
    bool autoClose = false;                  // closes itself when its time is up

    bool NextLoadSucceeds(std::size_t& counter) const;
    bool NextShowFails(std::size_t& counter) const;
};

struct AdNetworkScenario {
    enum Type { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
    static constexpr const char* kDataFileName = "ad_network.json";
    static constexpr const char* kAssetPath = "Config/AdNetwork";

    std::array<AdTypeScenario, 3> types;

    AdNetworkScenario();
    // The data folder's file, else the asset; a file that does not read logs one line naming it and the
    // defaults stand.
    static AdNetworkScenario Load();
    // Nullopt with the reason in error when a member has the wrong type or a delay is negative.
    static std::optional<AdNetworkScenario> Parse(const nlohmann::json& json, std::string& error);
};

}  // namespace Corvane::Sdk
