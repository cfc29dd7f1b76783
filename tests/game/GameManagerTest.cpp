/*
 * Runs a whole application frame by frame and checks what its game manager does at start-up, on
 * pause, focus loss and quit, and while time passes. A test ticks until start-up is done, acts on
 * the app, then reads the outcome from the open menus, GameData or the spy block. It raises the
 * spy's dirty flag beforehand, so a lowered flag means a save has run since. The static flags on
 * MainMenu and PolicyPopup and the singletons outlive an application, so a test that builds a
 * second one sets them again by hand.
 */
#include "support/GameFixture.h"

#include "battle/BattleManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "menus/MainMenu.h"
#include "menus/PolicyPopup.h"
#include "menus/StoryModeMenu.h"
#include "services/TrackingManager.h"

using Corvane::SaveGameManager;
using Corvane::UI::CanvasManager;

namespace {

// A save block that shows when a save wrote it: saving clears its dirty flag.
struct SpyBlock : Corvane::ISaveData {
    bool dirty = false;
    nlohmann::ordered_json GetData() override { return nlohmann::ordered_json::object(); }
    void SetData(const std::string&) override {}
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("spy", this); }
    bool DataChanged() const override { return dirty; }
    // Apart from the tests' own writes, this is the one place the flag changes, so it must store
    // exactly what the save passes in.
    void SetDataChanged(bool changed) override { dirty = changed; }
};

class GameManagerTest : public testsupport::GameFixture {
protected:
    // Frame number at which each menu was first seen open.
    std::map<std::string, int> RunStartUp(int frames) {
        std::map<std::string, int> seen;
        // Frames count from 1 and the look comes after the tick, so 1 means open by the end of the
        // first tick. Only the first sighting is kept: a menu that closes and opens again keeps
        // its number.
        for (int f = 1; f <= frames; ++f) {
            Tick();
            for (const char* id : {"FlashScreen", "MainMenu", "Popup/PolicyPopup"})
                if (CanvasManager::I()->IsOpen(id) && !seen.count(id)) seen[id] = f;
        }
        return seen;
    }
    void StartAndSpy() {
        StartWithSavedSelection();
        ASSERT_TRUE(TickUntilStarted());
        // Registered only now, so saves made during start-up never reach the spy.
        spy.RegisterSaveData();
    }
    SpyBlock spy;
};

TEST_F(GameManagerTest, FreshProfileStepsOneAFrameToThePolicyThenTheFirstStoryFight) {
    StartGame();
    auto seen = RunStartUp(6);
    // Indexing the map yields 0 for a menu that was never seen, so a missing menu fails the
    // comparison.
    EXPECT_EQ(seen["FlashScreen"], 1);
    EXPECT_EQ(seen["MainMenu"], 2);
    EXPECT_EQ(seen["Popup/PolicyPopup"], 4) << "after the main menu was shown";
    std::vector<std::string> names;
    for (auto& [name, block] : SaveGameManager::I().MandatoryBlocks()) names.push_back(name);
    // Compares the order as well as the names. The spy is left unregistered in this test, as it
    // would add a seventh entry.
    EXPECT_EQ(names, (std::vector<std::string>{"ads", "tournament", "dailytask", "noelevent", "tracking", "SaveGameData"}));
    EXPECT_FALSE(GameManager::I()->IsInited()) << "start-up holds while the policy is open";

    engine::FindObjectOfType<PolicyPopup>()->Pop();
    Tick();
    auto* gm = GameManager::I();
    EXPECT_EQ(gm->P1FighterID, (std::array<int, 2>{0, 2}));
    ASSERT_NE(StoryModeMenu::CurrentMission(), nullptr);
    EXPECT_EQ(StoryModeMenu::CurrentMission()->MissionID, 0);
    EXPECT_EQ(gm->P2FighterID[0], StoryModeMenu::CurrentMission()->CharacterIds[0]);
    EXPECT_EQ(GameData::I().CurrentGameMode(), GameMode::STORY);
    EXPECT_TRUE(GameData::I().DataChanged());
    EXPECT_TRUE(TickUntilStarted(5));
    EXPECT_TRUE(CanvasManager::I()->IsOpen("FlashScreen")) << "the first launch leaves the splash to the battle";
}

TEST_F(GameManagerTest, SavedSelectionStartsStraightIntoTheMainMenu) {
    StartGame();
    ASSERT_TRUE(AcceptPolicyWhenShown());
    ASSERT_TRUE(TickUntilStarted());
    GameData::I().SetLastSelectFighter({1, 3});
    SaveGameManager::I().Save(true, true, true);

    // A second run on the same data folder.
    app.reset();
    // The second run must get its selection from the saved file, so everything the first run left
    // in memory is dropped after its application is gone and before the next one is built.
    SaveGameManager::I().ClearRegistries();
    GameData::I().ResetForTests();
    MainMenu::HasVisitMainMenu = false;
    PolicyPopup::IsClosedPolicyPopup = true;
    app = std::make_unique<engine::Application>();
    StartGame();
    auto seen = RunStartUp(4);
    EXPECT_EQ(seen["MainMenu"], 2);
    EXPECT_FALSE(CanvasManager::I()->IsOpen("FlashScreen"));
    EXPECT_FALSE(seen.count("Popup/PolicyPopup"));
    EXPECT_EQ(GameData::I().LastSelectFighter()[0], 1);
    EXPECT_TRUE(TickUntilStarted(3));
}

TEST_F(GameManagerTest, InterruptionsWriteOncePerInterruption) {
    PolicyPopup::IsClosedPolicyPopup = true;
    StartAndSpy();
    struct Step {
        const char* what;
        void (engine::Application::*notify)(bool);
        bool value;
        bool expectWrite;
    };
    // The rows run in order on one application and depend on each other. The first pause writes,
    // the focus loss that follows belongs to the same interruption and does not, and a resume or a
    // regained focus arms the next write.
    const Step steps[] = {
        {"pause writes", &engine::Application::NotifyPause, true, true},
        {"focus loss in the same interruption does not", &engine::Application::NotifyFocus, false, false},
        {"resume", &engine::Application::NotifyPause, false, false},
        {"pausing again writes again", &engine::Application::NotifyPause, true, true},
        {"focus gained re-arms", &engine::Application::NotifyFocus, true, false},
        {"focus loss writes", &engine::Application::NotifyFocus, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        spy.dirty = true;
        (app.get()->*s.notify)(s.value);
        EXPECT_EQ(!spy.dirty, s.expectWrite);
    }
    // Desktop plays on unfocused: what changed since the focus loss is saved by the quit.
    spy.dirty = true;
    // The last row already wrote for this interruption, so this shows that quitting saves
    // regardless of the once-per-interruption rule.
    app->NotifyQuit();
    EXPECT_FALSE(spy.dirty);
}

TEST_F(GameManagerTest, PauseBeforeStartUpEndsDoesNothingButQuitSaves) {
    StartGame();
    spy.RegisterSaveData();
    spy.dirty = true;
    app->NotifyPause(true);
    EXPECT_TRUE(spy.dirty);
    // Still negative: the early pause was not even recorded as an interruption.
    EXPECT_LT(GameManager::I()->LastInterruptTime(), 0);
    app->NotifyQuit();
    EXPECT_FALSE(spy.dirty);
}

TEST_F(GameManagerTest, LongInterruptionCountsANewSession) {
    PolicyPopup::IsClosedPolicyPopup = true;
    StartAndSpy();
    double now = 1e10;
    Corvane::Utility::SetClockForTests([&now] { return Corvane::DateTime::MinValue().AddSeconds(now); });
    // Seconds away and sessions added. The limit itself does not count: 900 adds none, 901 adds
    // one. The clock reads `now` by reference, so adding to it between pause and resume is the
    // whole absence, with no frame run.
    const std::pair<double, int> cases[] = {{900, 0}, {901, 1}, {30, 0}, {5000, 1}};
    for (auto [away, sessions] : cases) {
        SCOPED_TRACE(away);
        int before = GameData::I().GetCurrentSession();
        app->NotifyPause(true);
        now += away;
        app->NotifyPause(false);
        EXPECT_EQ(GameData::I().GetCurrentSession() - before, sessions);
    }
    // An absence of 5000 seconds added a session in the table above, so only this flag can make
    // the difference here.
    MainMenu::HasVisitMainMenu = false;
    int before = GameData::I().GetCurrentSession();
    app->NotifyPause(true);
    now += 5000;
    app->NotifyPause(false);
    EXPECT_EQ(GameData::I().GetCurrentSession(), before) << "no session before the main menu was shown";
}

TEST_F(GameManagerTest, DragThresholdFollowsScreenDensity) {
    // The thresholds fit dpi / 80 rounded to the nearest whole number, halves to the even one,
    // times 10. 120 gives 1.5, then 2, then 20; 200 gives 2.5, also 2, so 20 and not 30; 40 gives
    // 0.5, then 0.
    const std::pair<float, int> cases[] = {{120, 20}, {100, 10}, {160, 20}, {200, 20}, {40, 0}, {240, 30}};
    for (auto [dpi, threshold] : cases) {
        SCOPED_TRACE(dpi);
        app.reset();
        SaveGameManager::I().ClearRegistries();
        app = std::make_unique<engine::Application>();
        MainMenu::HasVisitMainMenu = false;
        PolicyPopup::IsClosedPolicyPopup = true;
        engine::Platform::SetScreenDpi(dpi);
        StartGame();
        ASSERT_TRUE(AcceptPolicyWhenShown());
        ASSERT_TRUE(TickUntilStarted());
        EXPECT_EQ(engine::ui::EventSystem::current()->pixelDragThreshold_, threshold);
    }
    // The density is set on the platform and not on the application, so it is put back for the
    // tests that follow.
    engine::Platform::SetScreenDpi(96);
}

TEST_F(GameManagerTest, AutoSaveWaitsForTheMenusAndNeverSavesInBattle) {
    PolicyPopup::IsClosedPolicyPopup = true;
    StartAndSpy();
    // The first launch goes into its story fight; leave it to start among the menus.
    ASSERT_TRUE(TickUntil([] { return GameData::I().LastSelectFighter()[0] >= 0; }, 120));
    engine::SceneManager::UnloadSceneAsync(kBattleSceneIndex);
    Tick();
    spy.dirty = true;
    Tick(5 * 60 + 2);
    EXPECT_FALSE(spy.dirty) << "saved within the first period";

    // Loads a battle without its scene, by asking for the manager's instance. The reference is
    // kept because the test destroys the object 1200 ticks later.
    engine::Ref<BattleManager> battle(BattleManager::I());
    spy.dirty = true;
    Tick(20 * 60);
    EXPECT_TRUE(spy.dirty) << "no save while a battle is loaded";
    engine::Destroy(battle->gameObject());
    // Two ticks are far less than a period, so the save seen here was already due and held back,
    // not one from a newly started wait.
    Tick(2);
    EXPECT_FALSE(spy.dirty) << "the waiting save runs once the battle is gone";

    MainMenu::HasVisitMainMenu = false;
    spy.dirty = true;
    Tick(20 * 60);
    EXPECT_TRUE(spy.dirty);
}

}  // namespace
