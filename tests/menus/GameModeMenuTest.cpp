/*
 * Drives the game mode screen through real button taps and checks what its public widgets then
 * show. The fixture starts the app, opens the screen from the main menu and keeps a pointer to it,
 * and the tests read labels, images and buttons through that pointer. Two plain tests at the end
 * need no screen: one checks how a stored difficulty is read back, the other which screen follows
 * each mode. GameData, CanvasManager and TournamentManager are singletons, so state set in one
 * test can reach the next unless it is put back.
 */
#include "support/MenuDriver.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/GameModeMenu.h"
#include "menus/MessagePopup.h"
#include "menus/TournamentManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;

class GameModeMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.Tap("MainMenu/StartButton"));
        ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
        // The lookup hands back a general menu type, so the cast gives null both when the screen
        // is not shown and when another class answers to that name. The assertion below stops
        // either case before a test uses the pointer.
        menu = dynamic_cast<GameModeMenu*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuGameMode));
        ASSERT_NE(menu, nullptr);
    }
    // The manager outlives the fixture. Assigning a fresh one drops a tournament entered by a
    // test, which would otherwise still be running in the next.
    void TearDown() override { TournamentManager::I() = TournamentManager(); }

    // Button names end in the menu's own index for the mode, so a reordered list needs no change
    // here. A failed ASSERT leaves only this helper, and the calling test runs on.
    void Select(GameMode mode) { ASSERT_TRUE(driver.Tap("GameModeMenu/ModeButton" + std::to_string(menu->mModeUIIndex.at(mode)))); }
    // Looks at the label's parent object, not the label, because the reward is switched on and off
    // as a whole group. A null label counts as not shown.
    static bool Shown(const engine::Ref<engine::ui::Text>& label) { return label && label->transform()->parent()->gameObject()->activeSelf(); }

    MenuDriver driver;
    GameModeMenu* menu = nullptr;
};

TEST_F(GameModeMenuTest, EachModeShowsItsDifficultyButtonRewardAndName) {
    struct Case {
        GameMode mode;
        bool difficulty;
        const char* reward;  // empty: no reward shown
        const char* icon;
    };
    // Difficulties as saved for a returning player: EASY everywhere.
    const Case cases[] = {
        {GameMode::STORY, false, "", ""},
        {GameMode::VERSUS, true, "x100", "Generated/RewardGold"},
        {GameMode::SURVIVAL, true, "x???", "Generated/RewardGold"},
        {GameMode::TOURNAMENT, true, "x1000", "Generated/RewardGold"},
        {GameMode::TRAINING, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode));
        Select(c.mode);
        EXPECT_EQ(menu->mCurrentGameMode, c.mode);
        EXPECT_EQ(menu->ModeName->text, std::string(GameModeName(c.mode)) + " MODE");
        EXPECT_FALSE(menu->ModeDescription->text.empty());
        EXPECT_EQ(menu->DifficultButton->gameObject()->activeSelf(), c.difficulty);
        if (c.difficulty) {
            EXPECT_EQ(menu->DifficultButtonText->text, "Difficulty: EASY");
        }
        // An empty string starts with the terminating zero, so this expects the reward group
        // hidden for STORY and TRAINING and shown for the other three modes.
        EXPECT_EQ(Shown(menu->ModeRewardText), *c.reward != 0);
        EXPECT_FALSE(Shown(menu->ModeRewardTokenTextEvent)) << "no event runs";
        if (*c.reward) {
            EXPECT_EQ(menu->ModeRewardText->text, c.reward);
            EXPECT_EQ(menu->ModeRewardImage->sprite.texture, c.icon);
        }
        std::size_t index = menu->mModeUIIndex.at(c.mode);
        EXPECT_FALSE(menu->ModeButton[index]->interactable_) << "the chosen mode's button rests";
        EXPECT_TRUE(menu->ModeButtonImageOn[index]->activeSelf());
    }
}

TEST_F(GameModeMenuTest, TheDifficultyCyclesBackAfterThreePresses) {
    Select(GameMode::VERSUS);
    for (const char* expected : {"Difficulty: MEDIUM", "Difficulty: HARD", "Difficulty: EASY"}) {
        ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
        EXPECT_EQ(menu->DifficultButtonText->text, expected);
    }
    // The loop ended on EASY, so this fourth press lands on MEDIUM, where the reward reads 100 x 2
    // = 200.
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    EXPECT_EQ(menu->ModeRewardText->text, "x200") << "MEDIUM pays twice the stored 100";
}

TEST_F(GameModeMenuTest, ChangingTheDifficultyOfARunningTournamentAsksToQuitItFirst) {
    ASSERT_TRUE(TournamentManager::I().EnterTournament({0, 2}));
    Select(GameMode::TOURNAMENT);
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupMessage));
    auto* popup = dynamic_cast<MessagePopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupMessage));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupTitleText->text, "Quit Tournament");
    EXPECT_EQ(menu->DifficultButtonText->text, "Difficulty: EASY") << "nothing changes before the answer";
    // Yes only ends the tournament. The press that raised the question is not carried out, so the
    // label stays at EASY until the button is pressed again.
    ASSERT_TRUE(driver.Tap("Popup/MessagePopup/ButtonYes"));
    EXPECT_FALSE(TournamentManager::I().IsInTournament());
    EXPECT_EQ(menu->DifficultButtonText->text, "Difficulty: EASY");
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    EXPECT_EQ(menu->DifficultButtonText->text, "Difficulty: MEDIUM");
}

TEST_F(GameModeMenuTest, BackReturnsToTheMainMenuWithoutSavingTheChoice) {
    Select(GameMode::SURVIVAL);
    ASSERT_TRUE(driver.Tap("GameModeMenu/BackButton"));
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuGameMode));
    EXPECT_NE(GameData::I().CurrentGameMode(), GameMode::SURVIVAL);
}

TEST(GameModeDifficultyTest, ASavedDifficultyOutOfRangePlaysAsEasy) {
    GameData& data = GameData::I();
    data.ResetForTests();
    // The setter takes the value 7 without complaint, and the check is on what the getter makes of
    // it. The HARD case below shows that a valid value passes through unchanged.
    data.SetDifficulty(GameMode::VERSUS, static_cast<GameDifficult>(7));
    EXPECT_EQ(data.GetDifficulty(GameMode::VERSUS), GameDifficult::EASY);
    data.SetDifficulty(GameMode::VERSUS, GameDifficult::HARD);
    EXPECT_EQ(data.GetDifficulty(GameMode::VERSUS), GameDifficult::HARD);
    data.ResetForTests();
}

TEST(GameModeNextScreenTest, EachModeLeadsToItsScreen) {
    // The flag is seen to matter for TOURNAMENT alone, tested with both values: true leads to the
    // tournament screen, false to choosing a fighter.
    EXPECT_STREQ(GameModeMenu::NextScreen(GameMode::STORY, false), GlobalInfo::UIMenuStoryMode);
    EXPECT_STREQ(GameModeMenu::NextScreen(GameMode::TOURNAMENT, true), GlobalInfo::UIMenuTournament);
    EXPECT_STREQ(GameModeMenu::NextScreen(GameMode::TOURNAMENT, false), GlobalInfo::UIMenuChooseFighter);
    for (GameMode mode : {GameMode::VERSUS, GameMode::SURVIVAL, GameMode::TRAINING})
        EXPECT_STREQ(GameModeMenu::NextScreen(mode, false), GlobalInfo::UIMenuChooseFighter);
}

}  // namespace
