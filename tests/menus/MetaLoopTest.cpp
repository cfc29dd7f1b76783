// The meta loop through the real game's menus, as a returning player goes through it.

#include "support/MenuDriver.h"

#include "engine/core/Log.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;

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

    ASSERT_TRUE(driver.Restart());
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 1250);
    EXPECT_TRUE(GameData::I().IsDoneTutorial());
}

TEST(MetaLoopTest, ButtonsOfScreensNotBuiltYetLogOnceAndLeaveTheMainMenuOpen) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    std::vector<std::string> lines;
    auto listener = engine::Log::AddListener([&lines](engine::LogLevel, std::string_view text) {
        if (text.ends_with("not built")) lines.emplace_back(text);
    });
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(driver.Tap("MainMenu/ShopButton"));
        EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuMain));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"ShopMenu not built"}));
}

TEST(MetaLoopTest, SettingsModeAndDifficultyChosenInTheMenusSurviveARestart) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Tap("MainMenu/SettingButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupSetting));
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/SoundOn"));
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/BackButton"));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupSetting));

    ASSERT_TRUE(driver.Tap("MainMenu/StartButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuMain));
    ASSERT_TRUE(driver.Tap("GameModeMenu/ModeButton2"));  // SURVIVAL
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    ASSERT_TRUE(driver.Tap("GameModeMenu/DifficultButton"));
    EXPECT_TRUE(driver.Screenshot("kiclash-game-modes.png"));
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

}  // namespace
