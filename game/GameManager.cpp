/*
 * Brings the game from launch to the main menu, then keeps the profile saved. Once the data tables
 * call back, a coroutine registers the save blocks, loads the profile, opens the main menu, runs
 * the story opening on a first launch, and finally starts the autosave loop. One flag, set near
 * the end of that path, gates the saves on pause and focus loss; a second one lets a focus loss
 * and a pause of the same interruption share a single save.
 */
#include "game/GameManager.h"

#include "battle/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/DailyTaskManager.h"
#include "menus/LimitedEventManager.h"
#include "menus/MainMenu.h"
#include "menus/MenuNav.h"
#include "menus/PolicyPopup.h"
#include "menus/StoryModeMenu.h"
#include "menus/TournamentManager.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

using Corvane::SaveGameManager;
using Corvane::UI::CanvasManager;

void GameManager::Start() {
    P1FighterID = {-1, -1};
    P2FighterID = {-1, -1};
    engine::Log::Info("Start-up: splash screen");
    CanvasManager::I()->Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIFirstMenu);
    engine::Log::Info("Start-up: loading data tables");
    ConfigDataManager::I()->Init([this] { StartRoutine(CRLoadGameThread()); });
}

// Has to run before SaveGameManager::Load, which CRLoadGameThread calls right after it.
void GameManager::RegisterSaveBlocks() {
    Corvane::Ads::AdsManager::I()->RegisterSaveData();
    TournamentManager::I().RegisterSaveData();
    DailyTaskManager::I()->RegisterSaveData();
    LimitedEventManager::I().RegisterSaveData();
    // The cast gives null when there is no tracking manager or it is of another type; the error is
    // logged and the profile block below is still registered.
    if (auto* tracking = dynamic_cast<GameTracking*>(Corvane::Analytics::TrackingManager::I()))
        tracking->RegisterSaveData();
    else
        engine::Log::Error("No game tracking in the menu scene");
    GameData::I().RegisterSaveData();
}

engine::Routine GameManager::CRLoadGameThread() {
    engine::Log::Info("Start-up: loading the profile");
    bannerSubscription_ = Corvane::Ads::AdsManager::EventOnBannerAdsChanged.Subscribe([this](bool show) { OnBannerChanged(show); });
    RegisterSaveBlocks();
    SaveGameManager::I().Load(true, true);
    co_await engine::NextFrame{};

    engine::Log::Info("Start-up: main menu");
    CanvasManager::I()->Push(GlobalInfo::UIMenuMain);
    ShowSaveNotices();
    co_await engine::NextFrame{};

    // A negative first id means no fighter was ever selected, which marks a profile that has not
    // played.
    if (GameData::I().LastSelectFighter()[0] < 0) {
        engine::Log::Info("Start-up: first launch");
        co_await CRFirstPlay();
        co_await engine::NextFrame{};
    } else {
        CanvasManager::I()->Pop(GlobalInfo::UIFirstMenu);
        co_await engine::NextFrame{};
    }

    // CRFirstPlay is awaited above, so on a first launch neither interruption saves nor autosave
    // start before the policy popup is closed.
    SetupSystem();
    co_await engine::NextFrame{};

    engine::Log::Info("Start-up: done, autosave running");
    StartRoutine(CRAutoSave());
}

engine::Routine GameManager::CRFirstPlay() {
    auto mainMenuShown = engine::WaitUntil{[] { return MainMenu::HasVisitMainMenu; }};
    co_await mainMenuShown;
    CanvasManager::I()->Push(GlobalInfo::UIPopupPolicy);
    // GameResets puts this flag at true, so the wait only holds if the popup has cleared it by
    // now.
    auto policyClosed = engine::WaitUntil{[] { return PolicyPopup::IsClosedPolicyPopup; }};
    co_await policyClosed;

    const auto& missions = GlobalInfo::I()->GetConfigStoryMode()->Data;
    if (missions.empty()) {
        engine::Log::Error("Story configuration has no mission");
        co_return;
    }
    const StoryModeMission& first = missions.front();
    // Mission, both teams and the mode are all set before the pre-battle menu is pushed, so it
    // opens on a complete match.
    StoryModeMenu::SetNextMission(first);
    P1FighterID = {0, 2};
    P2FighterID = {first.CharacterIds[0], first.CharacterIds[1]};
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    engine::Log::Info("Start-up: first story fight");
    CanvasManager::I()->Push(GlobalInfo::UIMenuPreBattle);
}

engine::Routine GameManager::CRAutoSave() {
    for (;;) {
        co_await engine::WaitForSeconds{kAutoSaveSeconds};
        // When the five seconds end during a battle, the save is put off until the battle manager
        // is gone, then the five seconds start again.
        auto canSave = engine::WaitUntil{[] { return MainMenu::HasVisitMainMenu && !BattleManager::IsInstanceValid(); }};
        co_await canSave;
        SaveGameManager::I().Save(true, true, true);
        ShowSaveNotices();
    }
}

// Notices wait in the save until the message box can be pushed.
void GameManager::ShowSaveNotices() {
    SaveGameManager::I().DeliverNotices([](SaveGameManager::Notice notice) {
        // Returning false reports the notice as not shown; the autosave loop calls this again
        // after each save, so it gets another chance.
        if (!MenuNav::IsBuilt(GlobalInfo::UIPopupMessage)) return false;
        CanvasManager::I()->Push(GlobalInfo::UIPopupMessage, {std::string(SaveGameManager::NoticeTitle(notice)),
                                                 std::string(SaveGameManager::NoticeText(notice))});
        return true;
    });
}

void GameManager::SetupSystem() {
    if (mInited) return;
    // The threshold is multiplied in place, so a second run would scale it twice; mInited prevents
    // that. At 320 dpi the factor is 320 / 80 = 4.
    if (auto* events = engine::ui::EventSystem::current())
        events->pixelDragThreshold_ *= engine::Mathf::RoundToInt(engine::Platform::ScreenDpi() / 80.0f);
    mInited = true;
}

// Saves once per interruption: the flag stays set until the application resumes or regains focus.
void GameManager::SaveForInterruption() {
    if (mSaveInInterrupt) return;
    mSaveInInterrupt = true;
    SaveGameManager::I().Save(true, false, false);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (!mInited) return;
        SaveForInterruption();
        mLastInterruptTime = Corvane::Utility::GetCurrentTimeSecond();
        return;
    }
    mSaveInInterrupt = false;
    // Counts a new session after a gap of more than 900 seconds: paused at 1000, a resume at 1901
    // counts and one at 1900 does not. The initial -1 keeps a resume without an earlier pause out.
    if (mInited && MainMenu::HasVisitMainMenu && mLastInterruptTime > 0 &&
        Corvane::Utility::GetCurrentTimeSecond() - mLastInterruptTime > kSessionGapSeconds)
        GameTracking::TrackGameSession();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) {
        mSaveInInterrupt = false;
        return;
    }
    if (mInited) SaveForInterruption();
}

// The last chance to keep what changed since a pause or focus loss saved: no guard, no retry wait.
void GameManager::OnApplicationQuit() {
    // Set so that a focus loss arriving after the quit does not save again.
    mSaveInInterrupt = true;
    SaveGameManager::I().ClearRetryWait();
    SaveGameManager::I().Save(true, false, false);
}

// Picks a random record among those for the current mode's difficulty and returns its id, or 0
// when the table is not loaded or has no such record.
int GameManager::RandomAILevel() const {
    if (!ConfigDataManager::configAI) return 0;
    auto records = ConfigDataManager::configAI->GetAiLevel(static_cast<int>(GameData::I().GetDifficulty(GameData::I().CurrentGameMode())));
    if (records.empty()) {
        engine::Log::Error("AI table has no record for this difficulty");
        return 0;
    }
    return records[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(records.size())))]->id;
}

// False for a match count of 0 or 1, true from 2 on.
bool GameManager::CanShowInterstitial() { return GameData::I().GetMatchCount() > 1; }

void GameManager::OnBannerChanged(bool show) {
    CanvasManager::I()->SetAdsBannerSize(false, show ? 70 : 0, Corvane::UI::eUILayer::Popup);
}
