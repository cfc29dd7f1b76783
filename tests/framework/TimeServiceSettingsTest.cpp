/*
 * Checks how FromSources merges a JSON asset with environment values into three hosts and a key.
 * The first test runs a table of asset texts, each paired with a map that plays the environment;
 * the second loads the shipped asset and passes no lookup at all.
 */
#include "framework/TimeServiceSettings.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane {
namespace {

TEST(TimeServiceSettingsTest, EnvironmentOverridesTheAssetAndAloneGivesTheKey) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        std::optional<std::string> asset;
        Env env;
        std::array<std::string, 3> hosts;
        std::string key;
    };
    // Host variables count from 0, so HOST_1 replaces the middle entry and HOST_2 the last. A key
    // in the asset is dropped, as "asset only" shows.
    const std::vector<Case> cases = {
        {"nothing set", std::nullopt, {}, {"", "", ""}, ""},
        {"asset only", R"({"Hosts":["https://a","https://b","https://c"],"Key":"ABCDEF123456"})", {}, {"https://a", "https://b", "https://c"}, ""},
        {"environment wins",
         R"({"Hosts":["https://a","https://b","https://c"]})",
         {{"KICLASH_TIME_SERVICE_HOST_1", "http://127.0.0.1:9"}, {"KICLASH_TIME_SERVICE_KEY", "ABCDEF123456"}},
         {"https://a", "http://127.0.0.1:9", "https://c"},
         "ABCDEF123456"},
        {"odd asset values", R"({"Hosts":["https://a",7]})", {}, {"https://a", "", ""}, ""},
        {"hosts not a list", R"({"Hosts":"https://a"})", {{"KICLASH_TIME_SERVICE_HOST_2", "https://z"}}, {"", "", "https://z"}, ""},
        {"asset not an object", "[1,2,3]", {}, {"", "", ""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional becomes the null pointer passed to FromSources, which stands for
        // having no asset.
        std::optional<nlohmann::json> asset;
        if (c.asset) asset = nlohmann::json::parse(*c.asset);
        // Null means "not set"; otherwise the pointer is into the case's own map, which outlives
        // the call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        auto settings = TimeServiceSettings::FromSources(asset ? &*asset : nullptr, env);
        EXPECT_EQ(settings.hosts, c.hosts);
        EXPECT_EQ(settings.key, c.key);
    }
}

TEST(TimeServiceSettingsTest, ShippedAssetNamesThreeSecureHosts) {
    engine::Resources::ClearCache();
    auto asset = engine::Resources::LoadJson("Config/TimeServices");
    // Stops here on a failed load, since a null asset would otherwise be read as empty hosts.
    ASSERT_TRUE(asset);
    auto settings = TimeServiceSettings::FromSources(asset.get(), nullptr);
    for (const auto& host : settings.hosts) {
        EXPECT_TRUE(TimeServiceSettings::IsValidHost(host)) << host;
        EXPECT_TRUE(host.starts_with("https://")) << host;
    }
}

}  // namespace
}  // namespace Corvane
