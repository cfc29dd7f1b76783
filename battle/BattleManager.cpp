/*
 * Carries one match from loading the tables to the last survival wave. The start routine pushes
 * the HUD, lets InitBattle build map, teams, camera and damage timer, then hands over to
 * StartFight, whose ready banner ends in StartFightCallback, where the fighters are released. The
 * two BattleInformation objects are the shared state, and a fighter is given both its own side's
 * and the enemy's. remainFighters shrinks as fighters are placed and feeds the survival draws.
 * Waits separate the steps, so the active fighters are looked up again after a wait instead of
 * being kept.
 */
#include "battle/BattleManager.h"

#include "battle/BattleCamera.h"
#include "battle/BattleMenu.h"
#include "battle/MapInfo.h"
#include "battle/TutorialManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/CharacterIndicator.h"
#include "fighters/FighterTemplates.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioHandle.h"
#include "game/AudioManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/LimitedEventManager.h"
#include "menus/SettingPopup.h"
#include "menus/StoryModeMenu.h"
#include "services/AdsManager.h"
#include "services/GameRemoteConfig.h"
#include "services/TrackingManager.h"
#include "skills/CriticalHitSkillControl.h"
#include "skills/Firework.h"

#include <algorithm>

using Corvane::UI::CanvasManager;
using Corvane::UI::eUILayer;

namespace {

constexpr const char* kAdsLocation = "PreBattle";
constexpr const char* kWinterMap = "Map5_noel";
constexpr int kAdsDrawRange = 100000;
constexpr int kAdsDrawLast = 49999;  // exactly half of the draws show the advert
constexpr float kPrepareSeconds = 0.5f;
constexpr float kMusicSeconds = 1;
constexpr float kChargeSoundDelay = 0.5f;
constexpr float kWaveDelay = 1;
constexpr float kBeatenTeamLinger = 3;

}  // namespace

// --- start of the action phase ---

void BattleManager::StartActionPhase() { StartRoutine(CRStartActionPhase()); }

engine::Routine BattleManager::CRStartActionPhase() {
    ConfigDataManager::I()->Init({});
    auto tablesLoaded = engine::WaitUntil{[] { return ConfigDataManager::I()->InitDone(); }};
    // InitBattle reads the map and fighter tables, so nothing is built until they are in.
    co_await tablesLoaded;

    // The HUD first: each side binds its delegates to it while the teams are built.
    CanvasManager::I()->PopAllLayer(eUILayer::Menu);
    CanvasManager::I()->Push(GlobalInfo::UIMenuBattle);
    // Without a map there is no fight: no tutorial done, no match counted.
    if (!InitBattle()) {
        // Training is left out here, so only the other modes take a count back.
        if (GameData::I().CurrentGameMode() != GameMode::TRAINING) GameData::I().UncountBattle();
        co_return;
    }
    co_await engine::NextFrame{};

    CanvasManager::I()->PopAllLayer(eUILayer::AlwaysOnTop);
    ShowPreBattleInterstitial();
    co_await engine::NextFrame{};

    StartRoutine(StartFight());
}

void BattleManager::ShowPreBattleInterstitial() {
    bool drawn = engine::Random::Range(0, kAdsDrawRange) <= kAdsDrawLast;
    if (!drawn || !GameRemoteConfig::PreBattleAdsFeature || !GameManager::CanShowInterstitial()) return;
    auto* ads = Corvane::Ads::AdsManager::I();
    if (!ads->IsAdsRemoved()) GameTracking::TrackAdsTryView(GameTracking::AdsType::Interstitial, kAdsLocation);
    // An advert that closes before the call returns must not leave the game frozen.
    auto closed = std::make_shared<bool>(false);
    // The callback can run during this call or after this function has returned, so the flag is
    // shared with the lambda instead of living on the stack.
    bool shown = ads->ShowInterstitial(
        [closed] {
            *closed = true;
            engine::Time::SetTimeScale(1);
        },
        kAdsLocation);
    // A refused advert leaves the time scale alone; an open one holds it at 0 until its callback
    // sets 1.
    if (shown && !*closed) engine::Time::SetTimeScale(0);
}

// --- set-up ---

bool BattleManager::InitBattle() {
    Corvane::Ads::AdsManager::I()->HideBanner();
    // Both sides exist before either team is built, because SpawnFighter hands each fighter its
    // own side and the enemy's.
    PlayerInfo = std::make_shared<BattleInformation>();
    PlayerInfo->SetSide(true);
    NPCInfo = std::make_shared<BattleInformation>();
    NPCInfo->SetSide(false);
    defeatNumber = 0;
    IsReborned = false;
    // Nothing of the last battle's moves carries over: a water blast that hit, a firework volley's dive time.
    CriticalHitSkillControl::ResetForBattle();
    Firework::ResetForBattle();
    if (!LoadMap()) return false;

    // Refilled before the teams are made, since CreateTeam strikes the placed fighters off this
    // list. Init2ndTime then compares both finished teams, and InitCamera needs the map that
    // LoadMap set.
    remainFighters = ConfigDataManager::availableFighters;
    CreatePlayer();
    CreateNPC();
    Init2ndTime(false);
    InitCamera();
    StartDamageTimer();
    return true;
}

std::string BattleManager::ChooseMapName() {
    const auto& table = ConfigDataManager::configBattleMap;
    int count = table ? static_cast<int>(table->records.size()) : 0;
    // Also keeps the wrap below from dividing by zero.
    if (count == 0) return {};
    int index = engine::Random::Range(0, count);
    const StoryModeMission* mission = StoryModeMenu::CurrentMission();
    // In story mode without a current mission the random index stands.
    if (GameData::I().CurrentGameMode() == GameMode::STORY && mission) index = mission->MapId;
    if (SettingPopup::IsMapNoel) index = count - 1;
    // Wraps any index into the table, negative ones too: with 5 records, 7 becomes 2 and -1
    // becomes 4.
    index = (index % count + count) % count;
    std::string name = table->records[static_cast<std::size_t>(index)].prefab;
    if (name == "Map5" && LimitedEventManager::I().IsActivateNow()) name = kWinterMap;
    // Comes last, so the setting wins over the story mission, the random draw and the event.
    if (SettingPopup::IsMapNoel) name = kWinterMap;
    return name;
}

bool BattleManager::LoadMap() {
    std::string path = "Map/" + ChooseMapName();
    // Checked before instantiating, so a missing map ends in one error line and a false that stops
    // InitBattle before any team is built.
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("Battle map missing: {}", path);
        return false;
    }
    engine::GameObject* map = engine::Resources::Instantiate(path);
    map->transform()->SetPosition({0, 0, 0});
    currentMap = map->GetComponent<MapInfo>();
    if (!currentMap) {
        engine::Log::Error("Battle map without map info: {}", path);
        return false;
    }
    // Before the map starts, so its walls hang under the view.
    currentMap->cameraRig_ = BattleCamera::I()->transform();
    return true;
}

void BattleManager::InitCamera() {
    const MapInfo& map = *currentMap;
    // The braces fill MapExtents by position: ground, sky, left, right, boundMinY. currentMap is
    // dereferenced unchecked, so this may run only after LoadMap succeeded.
    BattleCamera::I()->Init({map.ground, map.sky, map.left, map.right, map.MapBound().min().y});
}

void BattleManager::StartDamageTimer() {
    const GameData& profile = GameData::I();
    // Neither in training nor in the tutorial's match.
    if (profile.CurrentGameMode() == GameMode::TRAINING || !profile.IsDoneTutorial()) {
        // Any value at or below 0 makes Update return at once, so the multiplier stays where it
        // is.
        x2DamageTimeCount = -1;
        return;
    }
    x2DamageTimeCount = GlobalInfo::x2DamageTime;
    if (profile.GetMatchCount() == 2) TutorialManager::TrackComeBack();
}

void BattleManager::CreatePlayer() {
    engine::Transform* spawn = currentMap ? currentMap->p1SpawmPoint.get() : nullptr;
    // Side keeps a reference to GameManager's id array, not a copy; it lives only for this call.
    CreateTeam({PlayerInfo, NPCInfo, GameManager::I()->P1FighterID, FighterTemplates::Player, spawn});
}

void BattleManager::CreateNPC() {
    engine::Transform* spawn = currentMap ? currentMap->p2SpawmPoint.get() : nullptr;
    CreateTeam({NPCInfo, PlayerInfo, GameManager::I()->P2FighterID, FighterTemplates::Npc, spawn});
}

// Builds one side from its id slots. An id leaves remainFighters even if its fighter then fails to
// spawn, and a failed spawn makes the team shorter instead of leaving a null entry.
void BattleManager::CreateTeam(const Side& side) {
    if (!side.own) return;
    BattleInformation& team = *side.own;
    team.Reset();
    for (int id : side.ids) {
        // A negative id marks an empty slot, as in a team of one.
        if (id < 0) continue;
        // The id may already be gone: DrawSurvivalPair removes what it draws, and both sides can
        // field the same fighter.
        if (auto used = std::find(remainFighters.begin(), remainFighters.end(), id); used != remainFighters.end())
            remainFighters.erase(used);
        if (BaseCharacter* fighter = SpawnFighter(side, id)) team.CharacterList.push_back(fighter);
    }
    // Only the first fighter starts on stage; its partners wait hidden.
    for (std::size_t i = 1; i < team.CharacterList.size(); ++i)
        if (team.CharacterList[i]) team.CharacterList[i]->HideCharacter();
    // Runs after the list is complete, as the receiver gets the whole team; without a bound
    // delegate it is skipped.
    if (team.UpdateCharacterUI) team.UpdateCharacterUI(team.CharacterList, team.CurrentCharacterIndex);
}

BaseCharacter* BattleManager::SpawnFighter(const Side& side, int id) {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* record = table ? table->GetRecord(id) : nullptr;
    if (!record) {
        engine::Log::Error("Fighter record missing: {}", id);
        return nullptr;
    }
    engine::GameObject* object = engine::Resources::Instantiate(side.fighterTemplate);
    BaseCharacter* fighter = object ? object->GetComponent<BaseCharacter>() : nullptr;
    if (!fighter) return nullptr;
    BaseCharacter::Levels levels;
    for (const std::string& name : record->GetLevelData())
        levels.push_back(engine::Resources::Load<CharacterInfo>("CharacterInfo/" + name));
    fighter->InitFighter(id, side.own, side.enemy, std::move(levels));
    // Without a spawn point the fighter stays where its template put it.
    if (side.spawnPoint) object->transform()->SetPosition(side.spawnPoint->position());
    return fighter;
}

// Runs once both teams stand: at set-up with false, for each survival wave with true. A new wave
// gets a fresh KI pool while the player's pool carries over, and the KI booster counts for the
// player alone.
void BattleManager::Init2ndTime(bool reinit) {
    if (!PlayerInfo || !NPCInfo) return;
    if (IsMirrorMatch()) {
        PlayerInfo->SetIndicator(P1Indicator.get());
        NPCInfo->SetIndicator(P2Indicator.get());
    }
    if (!reinit) PlayerInfo->SetUpKiPool(GameData::I().IsBoosterEnabled(BoosterType::KI));
    NPCInfo->SetUpKiPool(false);
}

// One shared id is enough: teams 3, 5 and 5, 1 are a mirror match. Both sides must exist, which
// Init2ndTime checks first.
bool BattleManager::IsMirrorMatch() const {
    for (const auto& mine : PlayerInfo->CharacterList)
        for (const auto& theirs : NPCInfo->CharacterList)
            if (mine && theirs && mine->CharacterId() == theirs->CharacterId()) return true;
    return false;
}

// --- intro and fight ---

BaseCharacter* BattleManager::ActivePlayer() const { return PlayerInfo ? PlayerInfo->CurrentCharacter() : nullptr; }

BaseCharacter* BattleManager::ActiveNpc() const { return NPCInfo ? NPCInfo->CurrentCharacter() : nullptr; }

// Plays the prepare pose, the music and the intro, then waits for the HUD's banner. Reborn and
// OnDoneTutorial start it again, so it must not rely on being the first run of the match. The
// intro begins 1.5 s in (0.5 + 1) and the charge sound 0.5 s later.
engine::Routine BattleManager::StartFight() {
    for (BaseCharacter* fighter : {ActivePlayer(), ActiveNpc()})
        if (fighter) fighter->PlayAnimation(AnimationIndex::PREPARE, false, false);
    co_await engine::WaitForSeconds{kPrepareSeconds};

    AudioManager::I()->PlayMusic(MusicIndex::BATTLE);
    co_await engine::WaitForSeconds{kMusicSeconds};

    if (BaseCharacter* player = ActivePlayer()) {
        player->PlayAnimation(AnimationIndex::INTRO, false, false);
        // The sound is delayed, so the reference is tested again when it fires, in case the
        // fighter is gone by then.
        engine::Ref<BaseCharacter> charging = player;
        StartRoutine(Corvane::Utility::CRDelayFunction(kChargeSoundDelay, [charging] {
            if (charging && charging->audioHandle) charging->audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
        }));
    }
    if (BaseCharacter* npc = ActiveNpc()) npc->PlayAnimation(AnimationIndex::INTRO, false, false);

    engine::Ref<BattleManager> self = this;
    auto ready = [self] {
        if (self) self->StartFightCallback();
    };
    // Without a HUD there is no ready banner to wait for.
    if (BattleMenu* hud = BattleMenu::I())
        hud->ExcuteReadyFX(ready);
    else
        ready();
}

void BattleManager::StartFightCallback() {
    BaseCharacter* player = ActivePlayer();
    BaseCharacter* npc = ActiveNpc();
    GameData& profile = GameData::I();
    if (!profile.IsDoneTutorial()) {
        // Marked and saved before the tutorial begins, so leaving midway does not bring it back.
        // StartDamageTimer ran earlier, with the flag still unset, so this match keeps its
        // multiplier off.
        profile.SetIsDoneTutorial(true);
        Corvane::SaveGameManager::I().Save(true, true, true);
        TutorialManager::SetupBattleTutorial(dynamic_cast<PlayerControl*>(player), dynamic_cast<NpcControl*>(npc));
        TutorialManager::StartTutorialMove();
    }
    if (player) player->StartFight();
    if (npc) npc->StartFight();
    if (BattleMenu* hud = BattleMenu::I()) hud->SetPauseButtonVisible(true);
}

// The flag is set by now, so this second pass through the intro reaches StartFightCallback without
// starting the tutorial again.
void BattleManager::OnDoneTutorial() { StartRoutine(StartFight()); }

void BattleManager::Update() {
    if (x2DamageTimeCount <= 0) return;
    x2DamageTimeCount -= engine::Time::deltaTime();
    if (x2DamageTimeCount > 0) return;
    if (BattleMenu* hud = BattleMenu::I()) hud->Startx2DamageNotice();
    // Starts a full period again. The modifier grows by addition, not doubling: 1, 2, 3, then 4.
    x2DamageTimeCount = GlobalInfo::x2DamageTime;
    GlobalDamageModifier += 1;
}

// --- revive, pause and results ---

void BattleManager::Reborn() {
    if (IsReborned) return;
    // Set before anything else, which limits the match to one revive. defeatNumber is kept, and
    // the HUD reads both when the player loses again.
    IsReborned = true;
    if (PlayerInfo) PlayerInfo->AllReborn();
    // The defeat sequence left the camera on one fighter; clearing both flags frames the pair
    // again.
    if (BattleCamera::IsInstanceValid()) BattleCamera::I()->mShowOnlyP1 = BattleCamera::I()->mShowOnlyP2 = false;
    StartRoutine(StartFight());
}

void BattleManager::OnPause() {
    if (PlayerInfo) PlayerInfo->AllPause();
    if (NPCInfo) NPCInfo->AllPause();
}

void BattleManager::OnResume() {
    if (PlayerInfo) PlayerInfo->AllResume();
    if (NPCInfo) NPCInfo->AllResume();
}

void BattleManager::BattleEnd(bool isWin) {
    if (isWin) {
        // Covers the win that ends a match; a beaten wave is counted in ShowNewEnemy instead.
        ++defeatNumber;
        GameData::I().WinBattle();
    } else {
        GameData::I().LoseBattle();
    }
}

// --- survival ---

bool BattleManager::CheckEndSurvivalMode() const {
    const auto& table = ConfigDataManager::configFighter;
    int records = table ? static_cast<int>(table->records.size()) : 0;
    // With 12 records, all of them available at the start, 5 left means 7 used and the run goes
    // on; 4 left means 8 used and it ends.
    return remainFighters.empty() || records - static_cast<int>(remainFighters.size()) > kSurvivalFighters;
}

void BattleManager::ShowNewEnemy() {
    // Counted at once, not after the wave delay, so GetDefeatNumber is already right while the
    // next pair is pending.
    ++defeatNumber;
    StartRoutine(CRShowNewEnemy());
}

engine::Routine BattleManager::CRShowNewEnemy() {
    co_await engine::WaitForSeconds{kWaveDelay};
    if (!NPCInfo) co_return;
    // A copy, because CreateNPC resets the side's list; without it the beaten fighters could not
    // be found for removal below.
    BattleInformation::Team beaten = NPCInfo->CharacterList;
    DrawSurvivalPair();
    CreateNPC();
    Init2ndTime(true);
    if (BaseCharacter* npc = ActiveNpc()) {
        // Placed before it is released to fight; a wave's fighter skips the intro and the ready
        // banner.
        PlaceFacingPlayer(npc);
        if (BattleMenu* hud = BattleMenu::I()) hud->UpdateNewNPC();
        npc->StartFight();
    }
    // The beaten team stays in the scene for 3 s beside the new one before it is destroyed.
    co_await engine::WaitForSeconds{kBeatenTeamLinger};
    for (const auto& fighter : beaten)
        if (fighter) engine::Destroy(fighter->gameObject());
}

// Two unused roster fighters; fewer when the roster runs short.
void BattleManager::DrawSurvivalPair() {
    // Written straight into GameManager's slots, which CreateNPC and the HUD's UpdateNewNPC read
    // next. Slots left at -1 are skipped when the team is built.
    auto& ids = GameManager::I()->P2FighterID;
    ids.fill(-1);
    for (int& slot : ids) {
        if (remainFighters.empty()) break;
        int index = engine::Random::Range(0, static_cast<int>(remainFighters.size()));
        slot = remainFighters[static_cast<std::size_t>(index)];
        // Removed as it is drawn, so the second slot cannot repeat the first.
        remainFighters.erase(remainFighters.begin() + index);
    }
}

// Mirrored to the player's fighter about the camera's x.
void BattleManager::PlaceFacingPlayer(BaseCharacter* npc) const {
    BaseCharacter* player = ActivePlayer();
    if (!player) return;
    engine::Vector3 at = player->transform()->position();
    float cameraX = BattleCamera::Position().x;
    // With the camera at 10 and the player at 4, the newcomer lands at 16; height and depth are
    // the player's own.
    at.x = cameraX - (at.x - cameraX);
    npc->transform()->SetPosition(at);
}
