#include "support/MatchDriver.h"
#include "support/PendingSkillTemplates.h"

#include "engine/core/Random.h"
#include "game/GameData.h"
#include "menus/StoryModeMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::MatchDriver;

constexpr int kFiveMinutes = 60 * 60 * 5;

// The special moves still to come report their missing templates when used; nothing else may be logged at
// error level.
std::vector<std::string> ErrorsBesideMissingSkills(const MatchDriver& driver) {
    std::vector<std::string> left;
    std::copy_if(driver.Errors().begin(), driver.Errors().end(), std::back_inserter(left),
                 [](const std::string& e) { return !testsupport::IsPendingSkillMessage(e); });
    return left;
}

TEST(WholeMatchTest, VersusMatchGoesFromTheVersusScreenToTheResultPopupInOrder) {
    engine::Random::InitState(7);
    engine::Application app;
    MatchDriver driver(app);
    ASSERT_TRUE(driver.StartGame());
    driver.PushVersus({0, 2}, {1, 4});
    ASSERT_TRUE(driver.PlayToResult(kFiveMinutes)) << "after " << driver.Frames() << " frames";

    EXPECT_EQ(driver.Trace(), MatchDriver::ExpectedTrace());
    EXPECT_EQ(driver.resultPopup, driver.playerWon ? "Popup/WinPopup" : "Popup/LosePopup");
    EXPECT_EQ(GameData::I().GetMatchCount(), 1);
    auto errors = ErrorsBesideMissingSkills(driver);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(WholeMatchTest, FirstLaunchPlaysTheFirstStoryMissionAfterThePrivacyNotice) {
    engine::Random::InitState(11);
    engine::Application app;
    MatchDriver driver(app, true);
    ASSERT_TRUE(driver.StartGame());
    ASSERT_NE(StoryModeMenu::CurrentMission(), nullptr);
    EXPECT_EQ(StoryModeMenu::CurrentMission()->MissionID, 0);
    ASSERT_TRUE(driver.PlayToResult(kFiveMinutes)) << "after " << driver.Frames() << " frames";

    EXPECT_EQ(driver.Trace(), MatchDriver::ExpectedTrace());
    EXPECT_EQ(driver.resultPopup, driver.playerWon ? "Popup/WinStoryPopup" : "Popup/LosePopup");
    EXPECT_TRUE(GameData::I().IsDoneTutorial()) << "the first fight marks the tutorial done";
    auto errors = ErrorsBesideMissingSkills(driver);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
