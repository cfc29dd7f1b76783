/*
 * Puts the mutable global state of the framework, profile, battle, menus and services back to its
 * starting values, so that one run leaves nothing behind for the next. Each area has its own
 * function, and a single registration call hands them all to the engine's reset list under
 * separate names. A new mutable static in one of these areas needs a line in the matching
 * function.
 */
#include "game/GameResets.h"

#include "battle/BattleCamera.h"
#include "battle/LosePopup.h"
#include "battle/MatchExit.h"
#include "battle/PausePopup.h"
#include "battle/TutorialManager.h"
#include "battle/WinPopup.h"
#include "battle/WinStoryPopup.h"
#include "engine/core/StateReset.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigFighter.h"
#include "game/FighterTableView.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/CasinoMenu.h"
#include "menus/ChooseFighterMenu.h"
#include "menus/LimitedEventManager.h"
#include "menus/MainMenu.h"
#include "menus/MenuNav.h"
#include "menus/PolicyPopup.h"
#include "menus/PreBattleMenu.h"
#include "menus/SettingPopup.h"
#include "menus/StoryModeMenu.h"
#include "menus/TournamentManager.h"
#include "services/BackendInstance.h"
#include "services/GameRemoteConfig.h"
#include "services/PushMessaging.h"
#include "services/TrackingManager.h"
#include "skills/BaseSkill.h"
#include "skills/BulletSnow.h"
#include "skills/CriticalHitSkillControl.h"
#include "skills/Firework.h"

#include <limits>

namespace {

// The null clock drops any clock a test has installed.
void ResetFramework() {
    Corvane::Utility::SetClockForTests(nullptr);
    Corvane::Utility::ClearCaches();
    Corvane::SaveGameManager::I().ClearRegistries();
}

void ResetProfileAndTables() {
    GameData::I().ResetForTests();
    ConfigDataManager::configBattleMap.reset();
    ConfigDataManager::configFighter.reset();
    ConfigDataManager::configAI.reset();
    ConfigDataManager::configDailyMission.reset();
    ConfigDataManager::availableFighters.clear();
    // The limits return to their "none yet" markers rather than to 0, which would read as a real
    // minimum or maximum.
    ConfigFighter::MinHp = ConfigFighter::MinDmg = ConfigFighter::MinKi = ConfigFighter::kNoMinimum;
    ConfigFighter::MaxHp = ConfigFighter::MaxDmg = ConfigFighter::MaxKi = ConfigFighter::kNoMaximum;
    ConfigFighter::DeltaHp = ConfigFighter::DeltaDmg = ConfigFighter::DeltaKi = 0;
    // Leaves no current table, so FighterTableView::Current() yields null until one is set again.
    FighterTableView::SetCurrent(nullptr);
    // -1 is the same unset value GlobalInfo declares for its layer numbers.
    GlobalInfo::PlayerMask = GlobalInfo::NPCMask = GlobalInfo::IgnoreRaycastMask = -1;
}

void ResetBattle() {
    TutorialManager::OnTutorial = false;
    BattleCamera::SetPauseHeld(false);
    MatchExit::ForgetRunning();
    LosePopup::sIsUnloadScene = false;
    PausePopup::sIsUnloadScene = false;
    WinPopup::sIsUnloadScene = false;
    WinStoryPopup::sIsUnloadScene = false;
    BulletSnow::IsHitEnemy = false;
    CriticalHitSkillControl::IsOnHit = false;
    // The lowest float, not 0, so that no finite time comes before it.
    Firework::sSyncTime = std::numeric_limits<float>::lowest();
    BaseSkill::ForgetReportedMissing();
}

// Not every flag here starts as false: IsRunOneTime, the bonus statuses and IsClosedPolicyPopup
// start as true, so check a flag's declaration before adding it.
void ResetMenus() {
    MenuNav::ResetForTests();
    MainMenu::HasVisitMainMenu = false;
    MainMenu::IsRunOneTime = true;
    MainMenu::sCurrentBonusStatus.fill(true);
    PolicyPopup::IsClosedPolicyPopup = true;
    SettingPopup::IsMapNoel = false;
    ChooseFighterMenu::FreeTryAdsActivated = false;
    ChooseFighterMenu::HasSelectFreeTry = false;
    PreBattleMenu::sForceLoadingTime = -1;
    StoryModeMenu::ClearMission();
    // Assigns a default-built object over the singleton instead of replacing it, so references
    // obtained from I() still point at the same object and see the fresh values.
    TournamentManager::I() = TournamentManager();
    LimitedEventManager::I() = LimitedEventManager();
    CasinoMenu::ResetTablesForTests();  // slots replaced during a run
}

void ResetServices() {
    GameRemoteConfig::SetDefaultProperties();
    Corvane::BackendService::BackendInstance::Reset();
    Corvane::BackendService::PushMessaging::Reset();
    Corvane::Analytics::TrackingManager::LimitedEventList.clear();
}

}  // namespace

// Only passes the functions on; none of them is called here.
void RegisterGameResets() {
    engine::StateReset::Register("framework", ResetFramework);
    engine::StateReset::Register("game.profile-and-tables", ResetProfileAndTables);
    engine::StateReset::Register("game.battle", ResetBattle);
    engine::StateReset::Register("game.menus", ResetMenus);
    engine::StateReset::Register("game.services", ResetServices);
}
