/*
 * Checks the start of the backend and the remote configuration that waits for it. Callers queue
 * behind one dependency check; once it succeeds, the configuration object fetches, turns the
 * outcome into the time of the next allowed fetch and copies the served values into static
 * switches. The tests answer the check and the fetches by hand and move a fake clock, with a
 * resume of the app as the moment when another fetch may begin.
 */
#include "services/ServicesFixture.h"

#include "engine/resources/Resources.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MainMenu.h"
#include "services/BackendInstance.h"
#include "services/GameRemoteConfig.h"

#include <any>
#include <map>

namespace servicestest {
namespace {

using Corvane::BackendService::BackendInstance;
using Corvane::BackendService::RemoteConfig;
using Corvane::Sdk::DependencyStatus;
using Corvane::Sdk::FetchFailureReason;
using Corvane::Sdk::FetchInfo;
using Corvane::Sdk::FetchStatus;
using Corvane::Sdk::RemoteValue;
using testsupport::ScriptedServices;

// Stands in for the message popup and keeps what it was opened with.
class RecordingMessage : public Corvane::UI::BaseUIMenu {
public:
    RecordingMessage() { _UILayer = Corvane::UI::eUILayer::Popup; }
    void Init(const Corvane::UI::UIParams& params) override {
        // any_cast throws unless the parameter holds exactly a std::string, so another text type
        // would fail the test here.
        for (const auto& p : params) shown->push_back(std::any_cast<std::string>(p));
    }
    // Static because the template creates the popup and the test has no object to hand the list
    // to. It must point to a living vector before a popup opens.
    static inline std::vector<std::string>* shown = nullptr;
};

void RegisterRecordingMessage(std::vector<std::string>& shown) {
    RecordingMessage::shown = &shown;
    Corvane::UI::CanvasManager::I()->DefaultDataPath = "UI/";
    // The name is DefaultDataPath followed by the popup's own path, so code that opens the message
    // popup gets this recorder.
    engine::Resources::RegisterTemplate("UI/Popup/MessagePopup", [](engine::Transform* parent) {
        auto* go = engine::CreateGameObject("MessagePopup", parent);
        go->AddComponent<RecordingMessage>();
        return go;
    });
}

class BackendTest : public ServicesFixture {
protected:
    BackendTest() {
        // The lambda reads now at each call, so a test moves time by changing that member. It
        // holds this, which is why the destructor has to take it out again.
        Corvane::Utility::SetClockForTests([this] { return Corvane::DateTime::MinValue().AddSeconds(now); });
    }
    ~BackendTest() override {
        Corvane::Utility::SetClockForTests(nullptr);
        MainMenu::HasVisitMainMenu = false;
    }
    // Ends with the first fetch pending: one tick lets the component ask for the backend, the
    // answer releases it, and two more ticks bring the fetch. Tests go on with Complete.
    GameRemoteConfig* StartRemoteConfig() {
        config = engine::CreateGameObject("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
        Tick();
        ScriptedServices::Backend()->Answer(DependencyStatus::Available);
        Tick(2);
        return config;
    }
    Corvane::Sdk::ScriptedRemoteConfigSdk& Remote() { return *ScriptedServices::RemoteConfig(); }
    void Complete(FetchInfo info, std::map<std::string, RemoteValue> values = {}) {
        Remote().Complete(info, std::move(values));
        Tick(2);
    }

    double now = 7e10;
    GameRemoteConfig* config = nullptr;
};

// Waiting callers are kept when a check fails. Caller 4 causes a second check, and its success
// runs 1 and 2; 2 asks for 3 from inside, when the backend is already up, so 3 runs before 4.
TEST_F(BackendTest, GateCallsEveryoneOnceInOrder) {
    std::vector<int> order;
    BackendInstance::ChecAndTryInit([&order] { order.push_back(1); });
    BackendInstance::ChecAndTryInit([&order] {
        order.push_back(2);
        BackendInstance::ChecAndTryInit([&order] { order.push_back(3); });  // asked again from inside: runs at once
    });
    auto* backend = ScriptedServices::Backend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->pending_.size(), 1u) << "one check however many ask";
    EXPECT_TRUE(BackendInstance::IsInitializing());

    backend->Answer(DependencyStatus::UnavailableMissing);
    Tick();
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(BackendInstance::HasInstance());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Could not resolve all Firebase dependencies: UnavailableMissing");

    BackendInstance::ChecAndTryInit([&order] { order.push_back(4); });  // a new check, the others still wait
    backend->Answer(DependencyStatus::Available);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    BackendInstance::ChecAndTryInit([&order] { order.push_back(5); });
    EXPECT_EQ(order.back(), 5) << "after the start: at once";
    EXPECT_TRUE(backend->pending_.empty());
}

TEST_F(BackendTest, PropertiesHoldTheCodeDefaultsBeforeAndAfterAFailedStart) {
    // A value that differs from the default proves that the start itself writes the 1.
    GameRemoteConfig::MaxTrialPerDay = 0;
    config = engine::CreateGameObject("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
    Tick();
    ScriptedServices::Backend()->Answer(DependencyStatus::UnavailableOther);
    Tick(2);
    EXPECT_EQ(GameRemoteConfig::MaxTrialPerDay, 1) << "0 would end every free try";
    EXPECT_TRUE(GameRemoteConfig::PreBattleAdsFeature);
    EXPECT_TRUE(GameRemoteConfig::AllowCharacterName);
    EXPECT_FALSE(GameRemoteConfig::StoryModeWaitFeature);
    EXPECT_EQ(GameRemoteConfig::MinVersion, Corvane::Utility::GetVersionNumber());
    EXPECT_FALSE(config->IsInited());
}

TEST_F(BackendTest, FetchStatusesSetTheNextFetchTime) {
    struct Row {
        const char* name;
        FetchInfo info;
        double next;  // seconds after the fetch when the next one may run
        bool failEvent;
    };
    const double throttleEnd = 7e10 + 1000;
    // 43200 s is 12 hours. An error or an unfinished fetch adds 300 s, and a throttled one counts
    // its 12 hours from the throttle end: 1000 + 43200 = 44200 s after the fetch.
    const Row rows[] = {
        {"success", {FetchStatus::Success}, 43200, false},
        {"error", {FetchStatus::Failure, FetchFailureReason::Error}, 43500, true},
        {"pending", {FetchStatus::Pending}, 43500, false},
        {"throttled", {FetchStatus::Failure, FetchFailureReason::Throttled, throttleEnd}, 1000 + 43200, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Back to the same start for each row, because throttleEnd is an absolute time 1000 s
        // after 7e10.
        now = 7e10;
        record->clear();
        if (config) engine::Destroy(config->gameObject());
        StartRemoteConfig();
        ASSERT_EQ(Remote().pending_.size(), 1u) << "the first fetch comes with the start";
        Complete(row.info);
        EXPECT_FALSE(config->IsLoading());
        EXPECT_EQ(Find("app_events", "REMOTE_CONFIG_FAIL") != nullptr, row.failEvent);
        // Tests both sides of the limit: for success, a resume after 43199 s fetches nothing and
        // one after 43200 s does.
        now += row.next - 1;
        app->NotifyPause(false);
        EXPECT_TRUE(Remote().pending_.empty()) << "a resume too early fetches nothing";
        now += 1;
        app->NotifyPause(false);
        EXPECT_EQ(Remote().pending_.size(), 1u);
        Complete({FetchStatus::Success});
    }
}

TEST_F(BackendTest, ALastFetchFarAheadCountsAsNow) {
    StartRemoteConfig();
    Complete({FetchStatus::Failure, FetchFailureReason::Throttled, now + 10 * 86400.0});
    // This resume fetches nothing but pulls the far-off last fetch back to the present; the 43200
    // s below count from here.
    app->NotifyPause(false);
    EXPECT_TRUE(Remote().pending_.empty());
    now += 43200;
    app->NotifyPause(false);
    EXPECT_EQ(Remote().pending_.size(), 1u) << "12 h from the resume, not from a date days ahead";
}

TEST_F(BackendTest, AppliedFetchSetsTheSwitchesAndAsksForANewVersionOnce) {
    StartRemoteConfig();
    std::int64_t version = Corvane::Utility::GetVersionNumber();
    Complete({FetchStatus::Success}, {{GameRemoteConfig::MAX_TRIAL_PER_DAY, RemoteValue{std::int64_t{3}}},
                                      {GameRemoteConfig::PREBATTLE_ADS, RemoteValue{false}},
                                      {GameRemoteConfig::MIN_VERSION, RemoteValue{version}}});
    EXPECT_EQ(GameRemoteConfig::MaxTrialPerDay, 3);
    EXPECT_FALSE(GameRemoteConfig::PreBattleAdsFeature);
    EXPECT_TRUE(GameRemoteConfig::AllowCharacterName) << "a key not served keeps its default";
    EXPECT_FALSE(config->IsNewVersionPending()) << "the same version asks nothing";

    // Two fetches ask for the same newer version, to show that the message still opens once.
    for (int i = 0; i < 2; ++i) {
        now += 43200;
        app->NotifyPause(false);
        Complete({FetchStatus::Success}, {{GameRemoteConfig::MIN_VERSION, RemoteValue{version + 1}}});
    }
    EXPECT_TRUE(config->IsNewVersionPending()) << "waits for the main menu";
    std::vector<std::string> shownTexts;
    RegisterRecordingMessage(shownTexts);
    MainMenu::HasVisitMainMenu = true;
    // 0.9 s stays below the one second wait, and 1.2 s in total passes it.
    TickSeconds(0.9f);
    EXPECT_TRUE(shownTexts.empty()) << "a second after the main menu";
    TickSeconds(0.3f);
    EXPECT_FALSE(config->IsNewVersionPending());
    // One popup gives two entries, title and text; a second popup would make four.
    EXPECT_EQ(shownTexts, (std::vector<std::string>{GameRemoteConfig::kNewVersionTitle, GameRemoteConfig::kNewVersionText})) << "once";
    std::size_t shown = 0;
    for (const auto& e : *record) shown += e.event == "REMOTE_CONFIG_FAIL";
    EXPECT_EQ(shown, 0u);
}

TEST_F(BackendTest, VersionPartsAreSingleDigits) {
    // The version number weighs parts by tens: 1.10 would read as 2.0.
    std::string version = engine::Platform::Version();
    std::size_t start = 0;
    // Splits at the dots. The part after the last dot is checked before the loop ends, and an
    // empty part fails too.
    for (;;) {
        std::size_t dot = version.find('.', start);
        std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        EXPECT_EQ(part.size(), 1u) << version;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
}

}  // namespace
}  // namespace servicestest
