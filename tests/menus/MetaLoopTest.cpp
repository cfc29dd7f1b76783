// The meta loop through the real game's menus, as a returning player goes through it.

#include "support/MenuDriver.h"

#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "engine/core/Log.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/GameModeMenu.h"
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;

// A returning player with uneven, nonzero balances, so that a lost or defaulted value cannot pass
// for the right one.
ReturningPlayer Rich() {
    ReturningPlayer player;
    player.gold = 1250;
    player.diamonds = 40;
    return player;
}

TEST(MetaLoopTest, AReturningPlayerStartsOnTheMainMenuWithTheirBalancesAndKeepsThemOverARestart) {
    MenuDriver driver(Rich());
    ASSERT_TRUE(driver.Start());
    driver.Tick(30);
    EXPECT_TRUE(driver.Screenshot("kiclash-main-menu-returning.png"));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 1250);
    EXPECT_EQ(GameData::I().GetHardCurrency(), 40);

    // Ends the run and starts the game again on the same profile, so the values below come from
    // the save and not from the memory of the first run.
    ASSERT_TRUE(driver.Restart());
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 1250);
    // The finished tutorial has to survive as well as the money.
    EXPECT_TRUE(GameData::I().IsDoneTutorial());
}

TEST(MetaLoopTest, SettingsModeAndDifficultyChosenInTheMenusSurviveARestart) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Tap("MainMenu/SettingButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupSetting));
    // Sound is on at first, so this one tap turns it off. The check after the restart expects
    // false.
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/SoundOn"));
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/CloseButton"));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupSetting));

    ASSERT_TRUE(driver.Tap("MainMenu/StartButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuMain));
    ASSERT_TRUE(driver.Tap("GameModeMenu/ModeButton2"));  // SURVIVAL
    // Two presses from the default EASY: the first gives MEDIUM, the second HARD.
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    EXPECT_TRUE(driver.Screenshot("kiclash-game-modes.png"));
    // Next is the step that makes the chosen mode the current one. Leaving with the back button
    // would drop the choice, and the restart would not find SURVIVAL.
    ASSERT_TRUE(driver.Tap("GameModeMenu/NextButton"));

    ASSERT_TRUE(driver.Restart());
    EXPECT_FALSE(GameData::I().GetSoundStatus());
    EXPECT_EQ(GameData::I().CurrentGameMode(), GameMode::SURVIVAL);
    EXPECT_EQ(GameData::I().GetDifficulty(GameMode::SURVIVAL), GameDifficult::HARD);

    driver.Back();
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupMessage));
    ASSERT_TRUE(driver.Tap("Popup/MessagePopup/ButtonNo"));
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuMain));
    EXPECT_FALSE(driver.App().QuitRequested());
}

// The player's road through a match: the modes, a pair picked on the selection screen (back walks it to the
// menu), FIGHT, the versus screen, a won battle, the claimed reward, back to the selection and twice back to the
// main menu; the gold won and the pair are there after a restart.
TEST(MetaLoopTest, APairPickedOnTheSelectionScreenWinsAMatchAndGoldAndPairSurviveARestart) {
    MenuDriver driver(Rich());
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Tap("MainMenu/StartButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    ASSERT_TRUE(driver.Tap("GameModeMenu/ModeButton1"));  // VERSUS
    ASSERT_TRUE(driver.Tap("GameModeMenu/NextButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuChooseFighter));

    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter2"));
    // The same button serves both slots: the first press confirms slot 0, the second confirms slot
    // 1 and starts the match. This first round stops after slot 0 to try the way back.
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));  // CHOOSE
    ASSERT_TRUE(driver.Tap("ChooseFighter/BackButton"));  // undo slot 0
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter0"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    // Two presses are needed here. The first takes back the fighter just confirmed for slot 0, and
    // the second, with nothing left to undo, leaves the screen.
    ASSERT_TRUE(driver.Tap("ChooseFighter/BackButton"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode)) << "back from slot 0 returns to the modes";
    ASSERT_TRUE(driver.Tap("GameModeMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));

    ASSERT_TRUE(driver.Tap("MainMenu/StartButton"));
    // No mode is tapped this time, so the step relies on VERSUS being kept from the first visit,
    // when Next was pressed.
    ASSERT_TRUE(driver.Tap("GameModeMenu/NextButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuChooseFighter));
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter2"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter0"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));  // FIGHT
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuPreBattle));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuBattle));
    // The order is that of the slots: fighter 2 was confirmed first and fighter 0 second.
    EXPECT_EQ(GameData::I().LastSelectFighter(), (std::vector<int>{2, 0}));

    // The computer's fighters fall as soon as the fight runs, so the player wins.
    for (int frame = 0; frame < 3000 && !CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWin); ++frame) {
        // The frame runs first and the objects are fetched afresh after it, because the battle,
        // its display and the current opponent come into being at different times. Until all of
        // them exist, the loop only waits. The limit of 3000 frames ends it if the win popup never
        // opens.
        driver.Tick();
        // Validity is checked before I() is called, so the loop does not ask for a manager while
        // there is none.
        BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::I() : nullptr;
        BattleMenu* hud = BattleMenu::I();
        BaseCharacter* foe = battle && battle->NPCInfo ? battle->NPCInfo->CurrentCharacter() : nullptr;
        // Acts only once the pause button is visible, and only on a fighter still standing. As the
        // current opponent is looked up every frame, each one who steps in falls in turn until the
        // match is won.
        if (hud && hud->IsPauseButtonVisible() && foe && !foe->isDead()) foe->SetHP(0);
    }
    ASSERT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWin));
    // Taken after the win and before the reward is claimed, so the difference further down is what
    // the claim and its popups added.
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("Popup/WinPopup/ButtonNormal"));
    // A longer limit than the default, since the popup does not follow the tap at once.
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward, 1200)) << "the gold won shows its reward popup";
    ASSERT_TRUE(driver.Tap("Popup/RewardPopup/CloseButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuChooseFighter, 1200));
    int won = GameData::I().GetSoftCurrency() - gold;
    // Any gain will do, so the test does not depend on the size of the reward. The last check then
    // demands the exact sum after the restart.
    EXPECT_GT(won, 0);
    ASSERT_TRUE(driver.Tap("ChooseFighter/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    ASSERT_TRUE(driver.Tap("GameModeMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));

    ASSERT_TRUE(driver.Restart());
    EXPECT_EQ(GameData::I().LastSelectFighter(), (std::vector<int>{2, 0}));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold + won);
}

}  // namespace
