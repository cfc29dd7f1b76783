/*
 * Copies remote switches into static properties that the rest of the game reads directly. Defaults
 * are set first, both in the properties and in the SDK; UpdateGameParams then overwrites the
 * properties with the SDK's values and may start the limited event or the update message.
 */
#include "services/GameRemoteConfig.h"

#include "engine/core/Log.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/GlobalInfo.h"
#include "menus/LimitedEventManager.h"
#include "menus/MainMenu.h"

#include <string>

void GameRemoteConfig::SetDefaultProperties() {
    StoryModeWaitFeature = false;
    PreBattleAdsFeature = true;
    MaxTrialPerDay = 1;
    AllowCharacterName = true;
    // Using the app's own version means the default can never ask for an update.
    MinVersion = Corvane::Utility::GetVersionNumber();
}

void GameRemoteConfig::SetupDefaultConfig() {
    // Runs first because the table below sends MinVersion.
    SetDefaultProperties();
    using Value = Corvane::Sdk::RemoteValue;
    Sdk()->SetDefaults({{STORY_WAIT_FEATURE, Value{false}},
                        {PREBATTLE_ADS, Value{true}},
                        {MAX_TRIAL_PER_DAY, Value{std::int64_t{1}}},
                        {ALLOW_CHARACTER_NAME, Value{true}},
                        {NOEL_EVENT, Value{false}},
                        {MIN_VERSION, Value{MinVersion}}});
}

void GameRemoteConfig::UpdateGameParams() {
    auto* sdk = Sdk();
    if (!sdk) return;
    StoryModeWaitFeature = sdk->GetBool(STORY_WAIT_FEATURE);
    PreBattleAdsFeature = sdk->GetBool(PREBATTLE_ADS);
    MaxTrialPerDay = sdk->GetInt(MAX_TRIAL_PER_DAY);
    AllowCharacterName = sdk->GetBool(ALLOW_CHARACTER_NAME);
    // A true switch starts the event; a false one does nothing here.
    if (sdk->GetBool(NOEL_EVENT)) LimitedEventManager::I().StartEvent();
    MinVersion = sdk->GetInt(MIN_VERSION);
    // One message at a time, however many fetches ask for it.
    if (Corvane::Utility::GetVersionNumber() < MinVersion && !newVersion_.IsRunning()) newVersion_ = StartRoutine(CRNewVersionPopup());
}

engine::Routine GameRemoteConfig::CRNewVersionPopup() {
    auto mainMenuShown = engine::WaitUntil{[] { return MainMenu::HasVisitMainMenu; }};
    // A fetch can finish before the menu exists, so the message waits for the first visit and one
    // more second of real time.
    co_await mainMenuShown;
    co_await engine::WaitForSecondsRealtime{1};
    auto* canvas = Corvane::UI::CanvasManager::I();
    if (!canvas->HasMenu(GlobalInfo::UIPopupMessage)) {
        engine::Log::Info("Message not shown, no message popup: {}", kNewVersionTitle);
        co_return;
    }
    canvas->Push(GlobalInfo::UIPopupMessage, {std::string(kNewVersionTitle), std::string(kNewVersionText)});
}
