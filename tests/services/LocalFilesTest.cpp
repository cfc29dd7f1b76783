// The files the local stand-ins read and write: the analytics log, the advert scenario, the remote
// configuration; and what must never reach them or the log.

#include "services/ServicesFixture.h"

#include "framework/Utility.h"
#include "services/BackendInstance.h"
#include "services/PushMessaging.h"
#include "services/sdk/AdNetworkScenario.h"
#include "services/sdk/LocalBackendSdks.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace servicestest {
namespace {

using Corvane::Sdk::AdNetworkScenario;
using Corvane::Sdk::AnalyticsLog;

// A missing file reads as empty text, so a check that something is absent needs another one that
// proves the file was written.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    testsupport::TempDataFolder folder;
    // Built from folder, so the two members must stay in this order.
    std::string path = folder.File(AnalyticsLog::kFileName);
};

TEST_F(AnalyticsLogTest, LinesAreOwnerOnlyAndRotateAtOneMegabyte) {
    // Prepares a file that already has a line and is open to everyone; the log must append to it
    // and narrow its mode.
    std::ofstream(path) << "{\"old\":1}\n";
    std::filesystem::permissions(path, std::filesystem::perms::all);
    AnalyticsLog log(path, true);
    log.Append("app_events", "PLAY", {{"mode", "STORY"}});
    // The word struct is needed because stat is also the name of the function called next.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "an older, wider file is narrowed";
    EXPECT_EQ(ReadAll(path), "{\"old\":1}\n{\"backend\":\"app_events\",\"event\":\"PLAY\",\"params\":{\"mode\":\"STORY\"}}\n");

    std::string big(1000, 'x');
    // A line is about 1060 bytes, so 1100 of them make some 1.17 million and force a rotation.
    // Both the rotated file and the current one must keep to the limit.
    for (int i = 0; i < 1100; ++i) log.Append("app_events", "FILL", {{"pad", big}});
    EXPECT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_LE(std::filesystem::file_size(path + ".1"), static_cast<std::uintmax_t>(AnalyticsLog::kRotateBytes));
    EXPECT_LE(std::filesystem::file_size(path), static_cast<std::uintmax_t>(AnalyticsLog::kRotateBytes));
    // The file begun after the rotation is a new one and must be owner-only as well.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(AnalyticsLogTest, EveryLineIsJsonThatReadsBackTheSame) {
    // Values that are easily changed on the way: quotes, a line break, a backslash, a non-ASCII
    // letter, and the largest unsigned 64-bit number, which a double cannot hold exactly. The last
    // row is an empty object.
    const Corvane::Sdk::EventParams rows[] = {
        {{"text", "say \"hi\"\n\\ \u00e9"}, {"count", -12}, {"big", 18446744073709551615ull}},
        {{"ratio", 0.25}, {"flag", true}, {"none", nullptr}, {"list", {1, 2}}},
        Corvane::Sdk::EventParams::object(),
    };
    for (const auto& params : rows) {
        std::string line = AnalyticsLog::Line("app_events", "EVT \"1\"", params);
        ASSERT_EQ(line.back(), '\n');
        // With false as the last argument a parse error gives a discarded value instead of an
        // exception, and is_object() is then false.
        auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        EXPECT_EQ(parsed["event"], "EVT \"1\"");
        EXPECT_EQ(parsed["params"], params) << line;
    }
}

TEST_F(AnalyticsLogTest, AnUnwritableFileLogsOnceAndTheSettingTurnsItOff) {
    std::vector<std::string> warnings;
    auto listener = engine::Log::AddListener([&warnings](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    std::filesystem::create_directory(path);  // a folder where the file should be
    AnalyticsLog blocked(path, true);
    // Three failed writes give one warning: the log remembers that it has already complained.
    for (int i = 0; i < 3; ++i) blocked.Append("app_events", "PLAY", {});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(AnalyticsLog::kFileName), std::string::npos);

    std::string other = folder.File("off.jsonl");
    AnalyticsLog off(other, false);
    off.Append("app_events", "PLAY", {});
    EXPECT_FALSE(std::filesystem::exists(other));
}

TEST(LocalScenarioTest, BadScenarioFilesLogOneLineAndDefaultsStand) {
    testsupport::TempDataFolder folder;
    const std::pair<const char*, const char*> rows[] = {
        {"not json", "{ no"},
        {"wrong type", R"({"RewardedVideo": {"loadSeconds": "soon"}})"},
        {"negative delay", R"({"Interstitial": {"videoSeconds": -3}})"},
        {"outcome not a flag", R"({"Banner": {"loadOutcomes": [true, 1]}})"},
    };
    // A default object is the yardstick: a file with a bad value must leave these numbers as they
    // are built in.
    const AdNetworkScenario defaults;
    for (auto [name, text] : rows) {
        SCOPED_TRACE(name);
        std::ofstream(folder.File(AdNetworkScenario::kDataFileName), std::ios::trunc) << text;
        std::vector<std::string> warnings;
        auto listener = engine::Log::AddListener([&warnings](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        AdNetworkScenario loaded = AdNetworkScenario::Load();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("ad_network.json"), std::string::npos) << warnings[0];
        EXPECT_EQ(loaded.types[2].loadSeconds, defaults.types[2].loadSeconds);
        EXPECT_EQ(loaded.types[1].videoSeconds, defaults.types[1].videoSeconds);
    }
    std::ofstream(folder.File(AdNetworkScenario::kDataFileName), std::ios::trunc)
        << R"({"RewardedVideo": {"loadOutcomes": [false, true], "rewardSecond": null}})";
    AdNetworkScenario loaded = AdNetworkScenario::Load();
    // The position in the outcome list is kept by the caller. With [false, true] the calls give
    // false, true and then false again, as the third wraps round to the first entry.
    std::size_t counter = 0;
    EXPECT_FALSE(loaded.types[2].NextLoadSucceeds(counter));
    EXPECT_TRUE(loaded.types[2].NextLoadSucceeds(counter));
    EXPECT_FALSE(loaded.types[2].NextLoadSucceeds(counter)) << "outcomes cycle";
    EXPECT_FALSE(loaded.types[2].rewardSecond.has_value()) << "null: the network never pays";
}

class LocalRemoteConfigThreadsTest : public testsupport::EngineFixture {
protected:
    // The local fetch answers from its own thread.
    Corvane::Sdk::FetchInfo Fetch(Corvane::Sdk::LocalRemoteConfigSdk& sdk) {
        std::atomic<bool> done{false};
        Corvane::Sdk::FetchInfo result;
        sdk.Fetch([&](Corvane::Sdk::FetchInfo info) {
            // The result is written before done, so once the waiting thread sees done it also sees
            // the whole result.
            result = info;
            done = true;
        });
        // Waits in steps of a millisecond, 2000 at the most, so a missing answer cannot hang the
        // test run.
        for (int i = 0; i < 2000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Tick();  // the warning comes on the main thread
        return result;
    }
    testsupport::TempDataFolder folder;
};

TEST_F(LocalRemoteConfigThreadsTest, ServesTheDataFolderFileAndRefusesBadOnes) {
    // Reached first from the main thread, before a fetch thread can post to it.
    Corvane::MainThreadDispatcher::I();
    Corvane::Sdk::LocalRemoteConfigSdk sdk;
    sdk.SetDefaults({{"max_trial", Corvane::Sdk::RemoteValue{std::int64_t{1}}}});
    EXPECT_EQ(Fetch(sdk).status, Corvane::Sdk::FetchStatus::Success) << "no file: the defaults";
    std::ofstream(folder.File("remote_config.json")) << R"({"max_trial": 4, "noel_event": true})";
    EXPECT_EQ(Fetch(sdk).status, Corvane::Sdk::FetchStatus::Success);
    EXPECT_EQ(sdk.GetInt("max_trial"), 1) << "not before activation";
    // Fetched values wait for this call: before it the getter gives the default 1, afterwards the
    // file's 4.
    sdk.Activate();
    EXPECT_EQ(sdk.GetInt("max_trial"), 4);
    EXPECT_TRUE(sdk.GetBool("noel_event"));

    // An array where an object belongs, a text where the default is a number, and JSON cut short:
    // each file is refused as a whole.
    for (const char* text : {"[]", R"({"max_trial": "four"})", "{"}) {
        SCOPED_TRACE(text);
        std::ofstream(folder.File("remote_config.json"), std::ios::trunc) << text;
        warnings.clear();
        auto info = Fetch(sdk);
        EXPECT_EQ(info.status, Corvane::Sdk::FetchStatus::Failure);
        EXPECT_EQ(info.reason, Corvane::Sdk::FetchFailureReason::Error);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("remote_config.json"), std::string::npos);
        // Activating after a refused fetch must change nothing, since no new values were taken in.
        sdk.Activate();
        EXPECT_EQ(sdk.GetInt("max_trial"), 4) << "the last good values stand";
    }
}

TEST(ServiceSettingsTest, KeysComeFromTheEnvironmentOnly) {
    // The asset holds an adverts key on purpose, to show that it is ignored, and a negative delay
    // that is held to 0.
    const nlohmann::json asset = {{"appId", "com.example"}, {"adsFirstDelayTime", -5}, {"analyticsLog", false}, {"adsAppKey", "in-the-asset"}};
    auto none = [](const char*) -> const char* { return nullptr; };
    Corvane::ServiceSettings fromAsset = Corvane::ServiceSettings::FromSources(&asset, none);
    EXPECT_EQ(fromAsset.appId, "com.example");
    EXPECT_EQ(fromAsset.adsFirstDelayTime, 0) << "no negative delay";
    EXPECT_FALSE(fromAsset.analyticsLog);
    EXPECT_TRUE(fromAsset.adsAppKey.empty()) << "a key in an asset is not read";

    // The return type must be written out: the string literals and nullptr would otherwise lead to
    // conflicting deduced types.
    auto environment = [](const char* name) -> const char* {
        std::string n = name;
        if (n == Corvane::ServiceSettings::kAdsAppKeyVariable) return "ads-key";
        if (n == Corvane::ServiceSettings::kAttributionKeyVariable) return "attribution-key";
        if (n == Corvane::ServiceSettings::kAnalyticsLogVariable) return "1";
        return nullptr;
    };
    Corvane::ServiceSettings both = Corvane::ServiceSettings::FromSources(&asset, environment);
    EXPECT_EQ(both.adsAppKey, "ads-key");
    EXPECT_EQ(both.attributionKey, "attribution-key");
    EXPECT_TRUE(both.analyticsLog) << "the environment wins";
}

// Keys, the device identifier and the push token reach neither the log nor analytics.jsonl.
class SecretsTest : public testsupport::EngineFixture {
protected:
    testsupport::TempDataFolder folder;
};

TEST_F(SecretsTest, NoSecretReachesTheLogOrTheAnalyticsFile) {
    testsupport::ScriptedServices::Install();
    auto& settings = Corvane::ServiceSettings::Current();
    // The keys are set before the objects below are created, so that their start already runs with
    // them.
    settings.attributionKey = "AttrKeyQw7hRn2xTb5YpLs";
    settings.adsAppKey = "AdkKnh0k7y3b3v87";
    const std::string token = "push-token-3c9d2b";
    std::vector<std::string> lines;
    // Takes lines of every level, since a secret in a minor message counts as much as one in an
    // error.
    auto listener = engine::Log::AddListener([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });

    Corvane::MainThreadDispatcher::I();
    auto* tracking = engine::CreateGameObject("GameTracking")->AddComponent<GameTracking>();
    auto* messaging = engine::CreateGameObject("PushMessaging")->AddComponent<Corvane::BackendService::PushMessaging>();
    auto* ads = engine::CreateGameObject("GameAds")->AddComponent<Corvane::Ads::GameAds>();
    ads->SetData("");
    // The order matters: one tick starts the components, the answer brings up the backend, and
    // after two more ticks there is a messaging service to hand the token to.
    Tick();
    testsupport::ScriptedServices::Backend()->Answer(Corvane::Sdk::DependencyStatus::Available);
    Tick(2);
    ASSERT_NE(testsupport::ScriptedServices::Messaging(), nullptr);
    testsupport::ScriptedServices::Messaging()->onToken_(token);
    Tick(2);
    EXPECT_EQ(Corvane::BackendService::PushMessaging::MessagingToken(), token);
    (void)messaging;

    // A mission, an advert view and a finished tutorial give the file real content to search.
    GameTracking::TrackDailyMission(4);
    tracking->TrackAdsView(Corvane::Ads::AdsType::RewardedVideo, {{"location", "x"}});
    tracking->TutorialComplete();
    Tick();

    std::string file = ReadAll(folder.File(AnalyticsLog::kFileName));
    // Without this check an empty or missing file would pass the searches below.
    ASSERT_NE(file.find("daily_mission_4"), std::string::npos);
    ASSERT_NE(file.find("\"backend\":\"attribution\""), std::string::npos) << "the attribution back-end started with its key";
    // Each value is looked for in the file and in every captured log line, the device identifier
    // included.
    for (const std::string& secret : {settings.attributionKey, settings.adsAppKey, token, Corvane::Utility::GetUDID()}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << "analytics.jsonl";
        for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    testsupport::ScriptedServices::Uninstall();
}

}  // namespace
}  // namespace servicestest
