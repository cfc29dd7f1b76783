/*
 * Plays whole matches frame by frame through a MatchDriver, from the start of the game to the
 * result popup and back to the menus. Each test seeds the random generator first, then builds the
 * application, the driver on top of it, and starts the game before it asks for a match. Checks
 * then read the game's own singletons, so the tests depend on which battle, menu or popup is
 * current at that moment. Each one ends by requiring an empty error log, and the streamed
 * errors.front() is evaluated only when that check fails, so it never reads an empty list.
 */
#include "support/MatchDriver.h"

#include "engine/core/Random.h"
#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/MatchExit.h"
#include "battle/PausePopup.h"
#include "battle/TutorialManager.h"
#include "engine/core/Time.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "battle/WinStoryPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "menus/StoryModeMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MatchDriver;

// A number of frames, 60 * 60 * 5 = 18000, which is five minutes at 60 frames a second.
constexpr int kFiveMinutes = 60 * 60 * 5;

// The special moves still to come report their missing templates when used; nothing else may be logged at
// error level.
TEST(WholeMatchTest, VersusMatchGoesFromTheVersusScreenToTheResultPopupInOrder) {
    engine::Random::InitState(7);
    engine::Application app;
    MatchDriver driver(app);
    ASSERT_TRUE(driver.StartGame());
    driver.PushVersus({0, 2}, {1, 4});
    ASSERT_TRUE(driver.PlayToResult(kFiveMinutes)) << "after " << driver.Frames() << " frames";

    EXPECT_EQ(driver.Trace(), MatchDriver::ExpectedTrace());
    // The winner is not forced here, so the expected popup follows the side that won; either
    // result passes as long as the popup agrees with it.
    EXPECT_EQ(driver.resultPopup, driver.playerWon ? "Popup/WinPopup" : "Popup/LosePopup");
    EXPECT_EQ(GameData::I().GetMatchCount(), 1);
    const auto& errors = driver.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(WholeMatchTest, FirstLaunchPlaysTheFirstStoryMissionAfterThePrivacyNotice) {
    engine::Random::InitState(11);
    engine::Application app;
    MatchDriver driver(app, true);
    ASSERT_TRUE(driver.StartGame());
    // An ASSERT, because the next line dereferences the mission and must not run on null.
    ASSERT_NE(StoryModeMenu::CurrentMission(), nullptr);
    EXPECT_EQ(StoryModeMenu::CurrentMission()->MissionID, 0);
    // The tutorial of the first fight is skipped at once; closing its last message starts the fight for real.
    ASSERT_TRUE(driver.TapSkip(1200));
    ASSERT_TRUE(driver.CloseTutorialMessage(120));
    ASSERT_TRUE(driver.PlayToResult(kFiveMinutes)) << "after " << driver.Frames() << " frames";

    EXPECT_EQ(driver.Trace(), MatchDriver::ExpectedTrace());
    EXPECT_EQ(driver.resultPopup, driver.playerWon ? "Popup/WinStoryPopup" : "Popup/LosePopup");
    EXPECT_TRUE(GameData::I().IsDoneTutorial()) << "the first fight marks the tutorial done";
    EXPECT_FALSE(TutorialManager::OnTutorial);
    const auto& errors = driver.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The pause button stops both fighters and the clock; resume lets them go on; quitting goes back to the menus.
TEST(WholeMatchTest, PauseStopsTheFightersUntilResumedAndQuitLeavesTheMatch) {
    engine::Random::InitState(3);
    engine::Application app;
    MatchDriver driver(app);
    ASSERT_TRUE(driver.StartGame());
    driver.PushVersus({0, 2}, {1, 4});
    ASSERT_TRUE(driver.StepUntil([] { return BattleMenu::I() && BattleMenu::I()->IsPauseButtonVisible(); }, 1200));
    // The condition is never true, so this simply runs 30 frames and its false result is ignored;
    // the fight is under way before the first pause.
    driver.StepUntil([] { return false; }, 30);
    BattleManager* battle = BattleManager::I();
    // Looks the current characters up again on each call, so a fighter swapped in between two
    // calls is the one that gets checked.
    auto fighters = [battle] {
        return std::vector<BaseCharacter*>{battle->PlayerInfo->CurrentCharacter(), battle->NPCInfo->CurrentCharacter()};
    };
    auto positions = [&fighters] {
        std::vector<engine::Vector3> at;
        for (BaseCharacter* f : fighters()) at.push_back(f->transform()->position());
        return at;
    };
    // The first round resumes and lets the fight run 30 more frames; the second pauses the same
    // match again and quits from there.
    for (int round = 0; round < 2; ++round) {
        BattleMenu::I()->PauseButton->onClick_.Invoke();
        auto* pause = dynamic_cast<PausePopup*>(driver.OpenPopup());
        ASSERT_NE(pause, nullptr);
        auto before = positions();
        driver.StepUntil([] { return false; }, 60);
        EXPECT_EQ(positions(), before) << "nobody moves while paused";
        for (BaseCharacter* f : fighters()) EXPECT_TRUE(f->_isPause);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        if (round == 1) {
            pause->ButtonExit->onClick_.Invoke();
            // Quitting leaves nothing to resume, and the raw battle pointer behind the two lambdas
            // is not used after this point.
            break;
        }
        pause->ButtonResume->onClick_.Invoke();
        for (BaseCharacter* f : fighters()) EXPECT_FALSE(f->_isPause);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        driver.StepUntil([] { return false; }, 30);
    }
    EXPECT_TRUE(driver.StepUntil([&driver] { return driver.BackOnMenus(); }, 600));
    // The match was left while the time scale was still 0, so leaving has to restore it just as
    // resuming does.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    const auto& errors = driver.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The match driver plays on after each result as a player would, through the popups on the stack.
TEST(WholeMatchTest, AfterEachResultTheGameIsBackOnTheMenusReadyForAnotherMatchAReplayAndTheNextMission) {
    engine::Random::InitState(5);
    engine::Application app;
    MatchDriver driver(app);
    ASSERT_TRUE(driver.StartGame());
    // Uses EXPECT because the lambda returns a value and a fatal ASSERT needs a void function.
    // Callers cast the returned popup and assert on it, so a wrong popup stops the test there.
    auto playTo = [&driver](const char* popup) {
        EXPECT_TRUE(driver.PlayToResult(kFiveMinutes)) << "after " << driver.Frames() << " frames";
        EXPECT_EQ(driver.resultPopup, popup);
        return driver.OpenPopup();
    };

    for (bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "claim" : "skip");
        driver.NextMatch();
        driver.DecideWinner(true);
        driver.PushVersus({0, 2}, {1, 4});
        playTo("Popup/WinPopup");
        ASSERT_TRUE(driver.LeaveResult(claim, 600));
        EXPECT_EQ(CanvasManager::I()->GetCurrentMenu(Corvane::UI::eUILayer::Menu)->UIIdentifier, "ChooseFighter")
            << "a won versus match returns to the fighter selection";
    }
    // Taken after both wins, so that only the defeat below can change the amount.
    int gold = GameData::I().GetSoftCurrency();

    driver.NextMatch();
    driver.DecideWinner(false);
    driver.PushVersus({0, 2}, {1, 4});
    playTo("Popup/LosePopup");
    ASSERT_TRUE(driver.LeaveResult(false, 900));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold) << "a defeat pays nothing";

    // A story win, its REPLAY, then its NEXT: each one the versus screen and a new match in a new battle scene.
    driver.NextMatch();
    // Decided once for all three story matches: the replay and the next mission expect a win too,
    // without another call.
    driver.DecideWinner(true);
    driver.PushStory(0, {0, 2});
    auto* story = dynamic_cast<WinStoryPopup*>(playTo("Popup/WinStoryPopup"));
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->NextButton->gameObject()->activeSelf());
    // The finished battle's runner is gone and its HUD closed before the versus screen opens the next one.
    auto leftForTheVersusScreen = [&driver](const std::function<void()>& click) {
        // Taken before the click, while the battle still exists. The Ref tests false once its
        // object is destroyed, which a raw pointer could not show.
        engine::Ref<BattleManager> finished(BattleManager::I());
        click();
        EXPECT_TRUE(driver.StepUntil([&driver] {
            // Runs on every check, since a reward popup left open would keep OpenPopup() non-null
            // and the wait would time out.
            testsupport::MatchDriver::AnswerRewardPopups();  // a first clear's reward
            return !driver.OpenPopup() && !MatchExit::IsRunning();
        }, 600));
        EXPECT_FALSE(finished);
        EXPECT_EQ(BattleMenu::I(), nullptr);
        EXPECT_TRUE(CanvasManager::I()->IsOpen("PreBattle"));
        driver.NextMatch();
    };
    // The popup belongs to the match being left, so story is assigned again from the next result
    // before it is used.
    leftForTheVersusScreen([story] { story->OnRebornClicked(); });
    story = dynamic_cast<WinStoryPopup*>(playTo("Popup/WinStoryPopup"));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(StoryModeMenu::CurrentMission()->MissionID, 0);
    EXPECT_EQ(GameData::I().GetStoryMissionRank(0), 3);
    leftForTheVersusScreen([story] { story->OnNextClicked(); });
    story = dynamic_cast<WinStoryPopup*>(playTo("Popup/WinStoryPopup"));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(StoryModeMenu::CurrentMission()->MissionID, 1);
    EXPECT_EQ(GameManager::I()->P2FighterID, StoryModeMenu::CurrentMission()->CharacterIds);
    EXPECT_FALSE(story->NextButton->gameObject()->activeSelf()) << "the mission after waits 600 s once this one is cleared";
    ASSERT_TRUE(driver.LeaveResult(true, 600));
    // Three story wins but only two missions cleared: winning mission 0 again in the replay adds
    // no progress.
    EXPECT_EQ(GameData::I().GetStoryModeProgress(), 2);
    // Every match counts, whatever its result or kind: two versus wins, one defeat, then the story
    // win, its replay and the next mission make 6.
    EXPECT_EQ(GameData::I().GetMatchCount(), 6);

    const auto& errors = driver.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
