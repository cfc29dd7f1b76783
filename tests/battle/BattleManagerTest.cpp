/*
 * Runs whole battles through the game's own scenes and checks the rules the battle manager keeps,
 * from set-up and KI pools to survival waves, revival and missing data. Most tests call
 * StartBattle, which opens the menus, fills the profile and fighter ids, loads the battle scene on
 * top and waits for the player's fighter; TickUntilFight then waits out the intro. Game time moves
 * only when the tests tick, and the time scale decides how far each tick carries it. Much of the
 * state lives in singletons and statics that outlast a battle, so tables of cases call Restart
 * between rows and replaced config tables are put back.
 */
#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/MapInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/CharacterIndicator.h"
#include "fighters/states/NullState.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "menus/MainMenu.h"
#include "menus/PolicyPopup.h"
#include "menus/SettingPopup.h"
#include "menus/StoryModeMenu.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using engine::Time;
using Team = std::array<int, 2>;

// One battle's settings. Each side has two fighter ids, and -1 leaves a slot empty, so {3, -1} is
// a team of one. The field order matters: the case tables fill this by position, and designated
// initialisers must follow the declaration order.
struct Match {
    Team player{0, 2};
    Team npc{1, 4};
    GameMode mode = GameMode::VERSUS;
    bool tutorialDone = true;
    bool kiBooster = false;
};

class BattleManagerTest : public testsupport::GameFixture {
protected:
    // The time scale and the winter map flag are static and outlive the application, so a test
    // that ended early or changed them must not pass them on to the next one.
    ~BattleManagerTest() override {
        Time::SetTimeScale(1);
        SettingPopup::IsMapNoel = false;
    }

    // Another run on an empty data folder, for the next case of a table.
    void Restart() {
        // The application goes first, so that no running game still uses the registries, caches
        // and profile cleared below. The new one is created last, when memory and data folder are
        // both empty; otherwise it could pick up the previous case's progress.
        app.reset();
        Corvane::SaveGameManager::I().ClearRegistries();
        Corvane::Utility::ClearCaches();
        GameData::I().ResetForTests();
        MainMenu::HasVisitMainMenu = false;
        Time::SetTimeScale(1);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        app = std::make_unique<engine::Application>();
    }

    // A returning player at the main menu, with the data tables loaded.
    void StartMenus() {
        // Set before the game starts, so that the menus come up as for a player who has already
        // dealt with the policy popup.
        PolicyPopup::IsClosedPolicyPopup = true;
        StartGame();
        ASSERT_TRUE(TickUntil([] { return CanvasManager::I()->IsOpen("MainMenu"); }, 60));
        GameData::I().SetLastSelectFighter({0, 2});
        // The menu tutorials are behind this player: the main menu stays open under these battles.
        GameData::I().CompleteTutorial(2);
        ASSERT_TRUE(TickUntilStarted());
        // A stand-in HUD until the real one is registered.
        if (!engine::Resources::HasTemplate("UI/BattleMenu"))
            engine::Resources::RegisterTemplate("UI/BattleMenu", [](engine::Transform* parent) {
                engine::GameObject* root = engine::CreateGameObject("BattleMenu", parent);
                engine::ui::RectTransform::Ensure(root)->StretchToParent();
                root->AddComponent<BattleMenu>();
                return root;
            });
    }

    // As the versus screen does: the profile and selection, scene 1 loaded additively and made active, then
    // the action phase.
    void LoadBattle(const Match& m) {
        GameData& profile = GameData::I();
        profile.SetIsDoneTutorial(m.tutorialDone);
        profile.SetCurrentGameMode(m.mode);
        // This is the profile's StartBattle, which counts a match, and not the fixture's helper of
        // the same name.
        for (int i = 0; i < 3; ++i) profile.StartBattle();
        // The booster is gained before it is used, so the profile has one to spend.
        if (m.kiBooster) {
            profile.GainBooster(BoosterType::KI, 1);
            profile.UseBooster(BoosterType::KI);
        }
        // The ids are written before the scene loads, because the battle builds its teams from
        // them.
        GameManager::I()->P1FighterID = m.player;
        GameManager::I()->P2FighterID = m.npc;
        auto load = engine::SceneManager::LoadSceneAsync(kBattleSceneIndex, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(TickUntil([&] { return load->isDone; }, 5));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex));
        battle = BattleManager::I();
        battle->StartActionPhase();
        // The fighters appear some ticks after the action phase starts. Waiting here lets tests
        // use Player() directly after StartBattle.
        ASSERT_TRUE(TickUntil([this] { return Player() != nullptr; }, 5));
    }
    // A fatal assertion inside a helper ends only that helper, so after a failed start the calling
    // test goes on and reports further failures. The first message is the one to read.
    void StartBattle(const Match& m = {}) {
        StartMenus();
        LoadBattle(m);
    }
    // Fighters stand in the null state during the intro, so leaving it is the sign that the fight
    // has begun.
    bool Started() const { return Player() && Player()->stateID() != StateID::NullStateID; }
    void TickUntilFight() { ASSERT_TRUE(TickUntil([this] { return Started(); }, 600)); }
    // Scaled seconds: a slow-motion close-up in the fight stretches them.
    void TickSeconds(float seconds) {
        // The target is fixed once in game time: called at 12 s, TickSeconds(3.1f) waits until
        // 15.1 s, which takes twice as many ticks at half speed. At time scale 0 the clock stands
        // still, and the wait would run into its tick limit.
        const float until = Time::time() + seconds;
        ASSERT_TRUE(TickUntil([until] { return Time::time() >= until; }, 60 * 600));
    }

    // Null until the battle exists and has spawned its team, which makes it usable as a wait
    // condition.
    BaseCharacter* Player() const { return battle && battle->PlayerInfo ? battle->PlayerInfo->CurrentCharacter() : nullptr; }
    BaseCharacter* Npc() const { return battle && battle->NPCInfo ? battle->NPCInfo->CurrentCharacter() : nullptr; }
    // Loops over a copy of the list, because a defeat may change the team's own list while the
    // loop is running.
    static void Beat(BattleInformation& team) {
        for (const auto& fighter : BattleInformation::Team(team.CharacterList))
            if (fighter && !fighter->isDead()) fighter->SetHP(0);
    }

    engine::Ref<BattleManager> battle;
};

TEST_F(BattleManagerTest, SetUpClosesTheMenusPushesTheHudAndStartsAfterTheIntro) {
    StartBattle();
    auto* canvas = CanvasManager::I();
    EXPECT_FALSE(canvas->IsOpen("MainMenu"));
    EXPECT_TRUE(canvas->IsOpen("BattleMenu"));
    ASSERT_TRUE(battle->currentMap);
    EXPECT_EQ(battle->PlayerInfo->CharacterList.size(), 2u);
    EXPECT_EQ(battle->NPCInfo->CharacterList.size(), 2u);
    EXPECT_EQ(Player()->CharacterId(), 0);
    EXPECT_EQ(Npc()->CharacterId(), 1);
    EXPECT_LT(Player()->transform()->position().x, Npc()->transform()->position().x);
    EXPECT_TRUE(BattleCamera::I()->IsInitDone());
    EXPECT_EQ(battle->currentMap->cameraRig_.get(), BattleCamera::I()->transform());
    // Fighters already in the match are taken out of the pool, so a survival wave cannot draw them
    // again.
    for (int id : {0, 2, 1, 4}) EXPECT_EQ(std::count(battle->remainFighters.begin(), battle->remainFighters.end(), id), 0) << id;

    // The intro counts scaled time: an interstitial's time scale 0 holds it.
    Time::SetTimeScale(0);
    // These ticks would be long enough to finish the intro at normal speed if it counted frames
    // instead of scaled time.
    Tick(300);
    EXPECT_FALSE(Started());
    EXPECT_FALSE(BattleMenu::I()->IsPauseButtonVisible());
    Time::SetTimeScale(1);
    TickUntilFight();
    EXPECT_NE(Npc()->stateID(), StateID::NullStateID);
    EXPECT_TRUE(BattleMenu::I()->IsPauseButtonVisible());
    // Spawned on the ground line, standing on the map's ground.
    for (BaseCharacter* fighter : {Player(), Npc()}) EXPECT_NEAR(fighter->transform()->position().y, battle->currentMap->ground + 17, 2);

    // The pause must reach both members of each team, not just the fighter now on the field.
    battle->OnPause();
    for (auto* team : {battle->PlayerInfo.get(), battle->NPCInfo.get()})
        for (const auto& fighter : team->CharacterList) EXPECT_TRUE(fighter->_isPause);
    battle->OnResume();
    for (auto* team : {battle->PlayerInfo.get(), battle->NPCInfo.get()})
        for (const auto& fighter : team->CharacterList) EXPECT_FALSE(fighter->_isPause);
}

TEST_F(BattleManagerTest, KiPoolsAtSetUp) {
    // The sizes are the team's maximum KI added up plus 50: fighters 0 and 3 give 100 + 105 + 50 =
    // 255, and fighter 3 alone gives 155. The start is half of that as a whole number, so 255
    // gives 127 and 155 gives 77; with the booster the player starts at the full 255.
    struct Case {
        const char* name;
        Match match;
        std::size_t playerCount;
        float playerSize, playerStart, npcSize, npcStart;
    };
    // Level-one max KI: Aren (0) 100, MiraVell (3) 105, Drummon (13) 105, Brakka (1) 100, Lio (2) 110.
    const std::vector<Case> cases = {
        {"a team of one; odd sizes start at half rounded down", {{3, -1}, {13, -1}}, 1, 155, 77, 155, 77},
        {"two fighters each", {{0, 3}, {1, 2}}, 2, 255, 127, 260, 130},
        {"the KI booster fills the player's pool only", {{0, 3}, {0, 13}, GameMode::VERSUS, true, true}, 2, 255, 255, 255, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.match);
        ASSERT_EQ(battle->PlayerInfo->CharacterList.size(), c.playerCount);
        EXPECT_FLOAT_EQ(battle->PlayerInfo->TotalMaxKi, c.playerSize);
        EXPECT_FLOAT_EQ(battle->PlayerInfo->TotalKI, c.playerStart);
        EXPECT_FLOAT_EQ(battle->NPCInfo->TotalMaxKi, c.npcSize);
        EXPECT_FLOAT_EQ(battle->NPCInfo->TotalKI, c.npcStart);
        Restart();
    }
}

TEST_F(BattleManagerTest, IndicatorsOnlyInAMirrorMatch) {
    struct Case {
        const char* name;
        Match match;
        bool mirror;
    };
    // In the first row, fighter 2 is the second member of both teams and neither starts on the
    // field, so the whole team lists have to be compared.
    const std::vector<Case> cases = {
        {"a shared fighter, in any slot", {{0, 2}, {5, 2}}, true},
        {"no shared fighter", {{0, 2}, {5, 6}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.match);
        CharacterIndicator* p1 = battle->P1Indicator.get();
        CharacterIndicator* p2 = battle->P2Indicator.get();
        ASSERT_TRUE(p1 && p2);
        // Both indicator objects exist in either case; only a mirror match hands them to the
        // teams.
        EXPECT_EQ(battle->PlayerInfo->mIndicator.get(), c.mirror ? p1 : nullptr);
        EXPECT_EQ(battle->NPCInfo->mIndicator.get(), c.mirror ? p2 : nullptr);
        // One tick lets the indicators hide themselves or move to their fighter before they are
        // checked.
        Tick();
        EXPECT_EQ(p1->gameObject()->activeSelf(), c.mirror);
        if (c.mirror) {
            EXPECT_NEAR(p2->transform()->position().x, Npc()->transform()->position().x, 1);
        }
        Restart();
    }
}

// Counted in scaled time: slow-motion close-ups during the fight slow it down, a pause stops it.
TEST_F(BattleManagerTest, DamageMultiplierRisesEvery35SecondsOfMatchTime) {
    struct Case {
        const char* name;
        Match match;
        float pauseAt;  // scaled seconds after set-up when 10 s of paused frames begin; negative: no pause
        std::vector<std::pair<float, float>> expected;  // scaled seconds after set-up -> multiplier
    };
    // The multiplier goes up at 35 s and again at 70 s, and each step is sampled half a second
    // before and after: 34.5 gives 1, 35.5 gives 2, 69.5 gives 2 and 70.5 gives 3. The modes
    // without a rise are sampled at 75 s, past both steps.
    const std::vector<Case> cases = {
        {"versus", {}, -1, {{0, 1}, {34.5f, 1}, {35.5f, 2}, {69.5f, 2}, {70.5f, 3}}},
        {"a pause stops it", {}, 20, {{34.5f, 1}, {35.5f, 2}}},
        {"not in training", {.mode = GameMode::TRAINING}, -1, {{75, 1}}},
        {"not in the tutorial's match, even once it is done", {.tutorialDone = false}, -1, {{75, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.match);
        // Taken a few ticks after the real set-up. The half-second margins in the table absorb the
        // difference.
        const float setUp = Time::time();
        // The fighters are held still, a second at a time, so that no K.O. ends the match before the
        // multiplier's last rise; the multiplier counts match time whatever the fighters do.
        auto tickUntilMatchTime = [&](float seconds) {
            // OnPause is repeated at each step to hold again any fighter released in the meantime.
            // The last step is cut to the time left, so reaching 34.5 s takes full seconds and
            // then about half of one, without running past the sample point.
            while (Time::time() < setUp + seconds) {
                battle->OnPause();
                TickSeconds(std::min(1.0f, setUp + seconds - Time::time()));
            }
        };
        for (auto [at, multiplier] : c.expected) {
            // True only for the first sample beyond the pause. With a pause at 20 and samples at
            // 34.5 and 35.5, it runs to 20 s and pauses before the first sample; at the second,
            // match time is already past 20.
            if (c.pauseAt >= 0 && Time::time() - setUp < c.pauseAt && at > c.pauseAt) {
                tickUntilMatchTime(c.pauseAt);
                float pausedAt = battle->x2DamageTimeCount;
                // The hold is static state, so it has to be released again below, before the next
                // case starts its own battle.
                BattleCamera::SetPauseHeld(true);
                Time::SetTimeScale(0);
                Tick(600);
                EXPECT_FLOAT_EQ(battle->x2DamageTimeCount, pausedAt);
                BattleCamera::SetPauseHeld(false);
                Time::SetTimeScale(1);
            }
            tickUntilMatchTime(at);
            EXPECT_FLOAT_EQ(battle->GlobalDamageModifier, multiplier) << at << " s";
        }
        // The tutorial counts as done by now, yet the multiplier stayed at 1 for this whole match.
        if (!c.match.tutorialDone) {
            EXPECT_TRUE(GameData::I().IsDoneTutorial());
        }
        Restart();
    }
}

TEST_F(BattleManagerTest, FirstMatchFinishesTheTutorialAndSavesAtOnce) {
    StartBattle({.tutorialDone = false});
    // In the tutorial's match the count starts below zero, which goes with the multiplier staying
    // at 1 in the table above.
    EXPECT_LT(battle->x2DamageTimeCount, 0);
    TickUntilFight();
    EXPECT_TRUE(GameData::I().IsDoneTutorial());
    EXPECT_FALSE(GameData::I().DataChanged()) << "written by the save";

    // The tutorial's end runs the intro again and starts the fighters once more.
    Player()->ChangeState(Player()->nullState);
    battle->OnDoneTutorial();
    Tick();
    // The state was set back to null by hand, and it is still null a tick later: the intro has to
    // run first. Leaving the null state after that can only come from the restart.
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID);
    TickUntilFight();
}

TEST_F(BattleManagerTest, SurvivalWavesUntilMoreThanSevenFightersWereUsed) {
    StartMenus();
    // Every fighter of the table in the roster: 40 ids.
    ConfigDataManager::UpdateAvailableFighter(true);
    // The roster has to grow after the menus have loaded the fighter table and before the battle
    // fills its pool from it, so StartBattle cannot be used here.
    LoadBattle({.mode = GameMode::SURVIVAL});
    TickUntilFight();
    // 40 fighters less the four in the opening teams.
    ASSERT_EQ(battle->remainFighters.size(), 36u);
    BaseCharacter* player = Player();
    // A value different from the pool's starting amount, so that a refill between waves would
    // show.
    player->SetKI(40);

    for (int wave = 1; wave <= 2; ++wave) {
        SCOPED_TRACE(wave);
        std::vector<int> before = battle->remainFighters;
        // Keeps hold of the beaten fighters after the manager has put a new team in their place,
        // so the test can see when they are destroyed.
        BattleInformation::Team beaten = battle->NPCInfo->CharacterList;
        Team old = GameManager::I()->P2FighterID;
        // The run ends once more than seven fighters are used. Four are used at the first wave and
        // six at the second, so both checks are false; after two draws 40 - 32 = 8 are used, and
        // the check after the loop is true.
        EXPECT_FALSE(battle->CheckEndSurvivalMode());
        Beat(*battle->NPCInfo);
        EXPECT_EQ(battle->GetDefeatNumber(), wave);
        Tick();
        EXPECT_EQ(GameManager::I()->P2FighterID, old) << "a second passes first";
        ASSERT_TRUE(TickUntil([&] { return GameManager::I()->P2FighterID != old; }, 70));
        Team drawn = GameManager::I()->P2FighterID;
        for (int id : drawn) {
            EXPECT_EQ(std::count(before.begin(), before.end(), id), 1) << id << " came from the unused fighters";
            EXPECT_EQ(std::count(battle->remainFighters.begin(), battle->remainFighters.end(), id), 0) << id;
        }
        EXPECT_EQ(battle->remainFighters.size(), before.size() - 2);
        ASSERT_NE(Npc(), nullptr);
        EXPECT_EQ(Npc()->CharacterId(), drawn[0]);
        EXPECT_NE(Npc()->stateID(), StateID::NullStateID) << "the new fighter starts at once";
        float cameraX = BattleCamera::Position().x;
        // The new fighter appears as far to the right of the camera as the player stands to the
        // left. With the camera at 10 and the player at -20, it is expected near 40.
        EXPECT_NEAR(Npc()->transform()->position().x - cameraX, cameraX - player->transform()->position().x, 3);
        EXPECT_FLOAT_EQ(battle->PlayerInfo->TotalKI, 40) << "the player's pool stays";
        // The integer division drops the half, as at set-up: a pool of 255 starts at 127.
        EXPECT_FLOAT_EQ(battle->NPCInfo->TotalKI, static_cast<float>(static_cast<int>(battle->NPCInfo->TotalMaxKi) / 2));
        EXPECT_TRUE(beaten[0]) << "the beaten team stays a while";
        TickSeconds(3.1f);
        for (const auto& fighter : beaten) EXPECT_FALSE(fighter) << "the beaten team is gone";
    }

    int wins = GameData::I().GetWinCount();
    Team last = GameManager::I()->P2FighterID;
    Beat(*battle->NPCInfo);
    EXPECT_TRUE(battle->CheckEndSurvivalMode()) << "8 fighters used";
    EXPECT_EQ(battle->GetDefeatNumber(), 3);
    EXPECT_EQ(GameData::I().GetWinCount(), wins + 1);
    // Longer than the delay before a new wave, so an unchanged id means that none was scheduled.
    TickSeconds(1.1f);
    EXPECT_EQ(GameManager::I()->P2FighterID, last) << "no further wave";
}

// Only a table of at most eight fighters can run short of a pair.
TEST_F(BattleManagerTest, ShortRosterDrawsWhatRemainsThenEndsTheRun) {
    StartBattle({.mode = GameMode::SURVIVAL});
    auto shipped = ConfigDataManager::configFighter;
    // Works on a copy, since the shipped table is shared and goes back in place at the end of the
    // test. Shrinking the original would leave later tests with three fighters.
    auto small = std::make_shared<ConfigFighter>(*shipped);
    small->records.resize(3);
    ConfigDataManager::configFighter = small;
    // Three records with one left means two are used, far from the limit of more than seven, so
    // the check just below must not end the run yet.
    battle->remainFighters = {2};
    EXPECT_FALSE(battle->CheckEndSurvivalMode());
    battle->ShowNewEnemy();
    TickSeconds(1.1f);
    EXPECT_EQ(GameManager::I()->P2FighterID, (Team{2, -1})) << "a team of one";
    EXPECT_EQ(battle->NPCInfo->CharacterList.size(), 1u);
    // Three used is still under the limit, so here it is the empty pool that ends the run.
    EXPECT_TRUE(battle->CheckEndSurvivalMode()) << "none left for another wave";
    ConfigDataManager::configFighter = shipped;
}

TEST_F(BattleManagerTest, OneReviveKeepsTheCountsAndRestartsTheFight) {
    StartBattle();
    TickUntilFight();
    battle->BattleEnd(true);
    // Not the starting value of 1, so a revive that reset the multiplier would be noticed.
    battle->GlobalDamageModifier = 2;
    Beat(*battle->PlayerInfo);
    // Puts the camera in a one-sided view first, so the check below proves that the revive clears
    // it.
    BattleCamera::I()->ShowOnlyP2();
    float timer = battle->x2DamageTimeCount;
    ASSERT_TRUE(battle->CanReborn());

    battle->Reborn();
    EXPECT_FALSE(battle->CanReborn());
    EXPECT_FALSE(Player()->isDead());
    // nearbyint rounds halves to the even number in the default rounding mode: a maximum of 105
    // gives 52.5 and so 52, while 107 gives 53.5 and so 54. Plain rounding or truncation would
    // differ for some fighters.
    EXPECT_EQ(Player()->HP(), static_cast<int>(std::nearbyint(Player()->maxHP() * 0.5f)));
    EXPECT_FALSE(BattleCamera::I()->mShowOnlyP1 || BattleCamera::I()->mShowOnlyP2);
    EXPECT_EQ(battle->GetDefeatNumber(), 1);
    EXPECT_FLOAT_EQ(battle->GlobalDamageModifier, 2);
    EXPECT_NEAR(battle->x2DamageTimeCount, timer, 1e-4f);
    Player()->ChangeState(Player()->nullState);
    TickUntilFight();

    // Neither zero nor half the maximum, so a second revive would visibly change it.
    Player()->SetHP(10);
    battle->Reborn();
    EXPECT_EQ(Player()->HP(), 10) << "the second call does nothing";
}

TEST_F(BattleManagerTest, MapChoice) {
    StartMenus();
    struct Case {
        const char* name;
        GameMode mode;
        int mapId;
        bool forceNoel;
        std::string want;
    };
    // Map names count from one and ids from zero, so id 2 is Map3. With five maps, id 7 wraps to 7
    // - 5 = 2 and gives Map3 again. In the last two rows the forced winter map overrides the
    // mission's id 1.
    const std::vector<Case> cases = {
        {"story takes the mission's map", GameMode::STORY, 2, false, "Map3"},
        {"beyond the table wraps around", GameMode::STORY, 7, false, "Map3"},
        {"the last map outside the event", GameMode::STORY, 4, false, "Map5"},
        {"the settings force the winter map", GameMode::STORY, 1, true, "Map5_noel"},
        {"also outside story", GameMode::VERSUS, 1, true, "Map5_noel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoryModeMission mission;
        mission.MapId = c.mapId;
        StoryModeMenu::SetNextMission(mission);
        GameData::I().SetCurrentGameMode(c.mode);
        SettingPopup::IsMapNoel = c.forceNoel;
        EXPECT_EQ(BattleManager::ChooseMapName(), c.want);
    }

    // The last row leaves the winter flag set, and this battle depends on it: it checks that the
    // map chosen by name is also the one loaded. A row added at the end with the flag off would
    // change the result.
    LoadBattle({.npc = {1, -1}, .mode = GameMode::STORY});
    ASSERT_TRUE(battle->currentMap);
    EXPECT_EQ(battle->currentMap->gameObject()->name(), "Map5_noel");
}

TEST_F(BattleManagerTest, MissingDataIsLoggedWithoutACrash) {
    // Id 999 has no record. That slot is dropped with one logged line, and the team fights on with
    // its other member.
    StartBattle({.npc = {1, 999}});
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Fighter record missing: 999"), 1);
    EXPECT_EQ(battle->NPCInfo->CharacterList.size(), 1u);
    TickUntilFight();

    Restart();
    // The second half compares the whole error list, so the line logged above must be gone first.
    errors.clear();
    StartMenus();
    auto shipped = ConfigDataManager::configBattleMap;
    auto broken = std::make_shared<ConfigBattleMap>();
    broken->records.push_back({0, "Nowhere", "Nowhere"});
    ConfigDataManager::configBattleMap = broken;
    GameManager::I()->P1FighterID = {0, 2};
    GameData& profile = GameData::I();
    profile.SetIsDoneTutorial(false);
    profile.SetCurrentGameMode(GameMode::VERSUS);
    // Read before the match is counted. The check at the end expects this same number, so a battle
    // that could not start must take its count back.
    const int matches = profile.GetMatchCount();
    profile.StartBattle();  // as the versus screen counts it
    // The steps of LoadBattle are written out here because that helper waits for a player's
    // fighter, and none appears without a map.
    auto load = engine::SceneManager::LoadSceneAsync(kBattleSceneIndex, engine::LoadSceneMode::Additive);
    Tick(2);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex));
    BattleManager::I()->StartActionPhase();
    Tick(200);
    // Put back before the checks, so the static table is whole again whatever they find.
    ConfigDataManager::configBattleMap = shipped;
    EXPECT_EQ(errors, std::vector<std::string>{"Battle map missing: Map/Nowhere"}) << "one line, no fight after it";
    EXPECT_FALSE(profile.IsDoneTutorial());
    EXPECT_EQ(profile.GetMatchCount(), matches);
    EXPECT_TRUE(load->isDone);
}

// The battle camera draws the world over the menu scene's camera, which stays loaded underneath.
TEST_F(BattleManagerTest, BattleCameraDrawsOverTheMenuCamera) {
    // The backend is declared first because the graphics object refers to it and must be destroyed
    // before it. Graphics also refers to the running application, so this test must not call
    // Restart while it exists.
    engine::OffscreenRenderBackend backend{{640, 360}};
    engine::Graphics graphics{*app, backend};
    StartBattle();
    Tick(2);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, BattleCamera::I()->MainCamera());
    EXPECT_EQ(main->gameObject()->scene(), engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex));
    // The first camera in the list is taken as the menu scene's. Its background colour would show
    // through wherever the battle camera failed to draw over it.
    const auto menuClear = engine::Color32::From(engine::Camera::allCameras().front()->backgroundColor);
    const auto battleClear = engine::Color32::From(main->backgroundColor);
    // Samples the centre column near the top, in the middle and near the bottom of the 360 rows,
    // so that a strip left uncovered at either edge is found too.
    for (int y : {10, 180, 350}) {
        engine::Color32 pixel = backend.ReadPixel(320, y);
        EXPECT_FALSE(pixel == menuClear) << y;
        EXPECT_FALSE(pixel == battleClear) << y << ": the scenery covers the view";
    }
}

}  // namespace
