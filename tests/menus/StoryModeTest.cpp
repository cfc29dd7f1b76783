// The story map, its mission popup and the rest lock in the real game's menus, and a mission played from the
// main menu to its star.

#include "menus/RewardFlowFixture.h"

#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/Utility.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/GameModeMenu.h"
#include "menus/LimitedEventManager.h"
#include "menus/StoryLockPopup.h"
#include "menus/StoryModeMenu.h"
#include "menus/StoryModeMissionItem.h"
#include "services/GameRemoteConfig.h"
#include "support/ComputerPilot.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

using Corvane::DateTime;
using Corvane::UI::CanvasManager;
using engine::ui::RectTransform;
using testsupport::MenuDriver;

// Accepts null as not shown. An object whose parent is hidden counts as hidden too, even if its
// own flag is on.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

TEST(StoryLockPriceTest, TheSkipCostsTheShareOfTheWaitLeftRoundedUpAndAtLeastOneDiamond) {
    struct Case {
        int remain, waitTime, diamondRequire, price;
    };
    // The price is remain * diamondRequire / waitTime, rounded up. 300 of 600 s at 25 diamonds is
    // 12.5 and costs 13, 301 of 600 s at 20 is just over 10 and costs 11. One second, or none,
    // would round to less than a diamond's worth and still costs 1. A wait time of 0 cannot be
    // divided by, so it gives the full price, again at least 1.
    const Case cases[] = {
        {1, 600, 20, 1},   {600, 600, 20, 20}, {300, 600, 20, 10}, {300, 600, 25, 13}, {301, 600, 20, 11},
        {0, 600, 20, 1},   {120, 0, 20, 20},   {120, 0, 0, 1},  // no wait time under a saved lock: the whole price
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoryLockPopup::DiamondCost(c.remain, c.waitTime, c.diamondRequire), c.price) << c.remain << " of " << c.waitTime;
}

// A returning player on the main menu at a fixed device time, the rest lock switched on.
class StoryModeTest : public testsupport::RewardFlowFixture {
protected:
    void SetUp() override {
        // Installed before the start, so the game reads the fixed time from its first frame. The
        // function reads the fixture's own field, and a test that does not change the field has a
        // clock that stands still, which makes the remaining seconds exact.
        Corvane::Utility::SetClockForTests([this] { return now; });
        ASSERT_TRUE(driver.Start());
        GameRemoteConfig::StoryModeWaitFeature = true;
    }
    // These settings are global and outlive the fixture. The clock has to be taken back in
    // particular, because its function holds a pointer to this fixture, which is destroyed right
    // after.
    void TearDown() override {
        LimitedEventManager::I().SetActiveForTests(false);
        GameRemoteConfig::StoryModeWaitFeature = false;
        Corvane::Utility::SetClockForTests({});
    }

    // Indices count from 0, so the seventh mission is Mission(6). The reference points into the
    // shared configuration: a test that needs other values must change a copy. An index past the
    // end throws.
    static const StoryModeMission& Mission(int i) { return GlobalInfo::I()->GetConfigStoryMode()->Data.at(static_cast<std::size_t>(i)); }

    // Progress is the number of missions won, which is also the index of the one to play next. It
    // is set before the push, so that the map opens with it. Returns null if the map did not open.
    StoryModeMenu* OpenMap(int progress) {
        GameData::I().SetStoryModeProgress(progress);
        CanvasManager::I()->Push(GlobalInfo::UIMenuStoryMode);
        driver.Tick(2);
        return Open<StoryModeMenu>(GlobalInfo::UIMenuStoryMode);
    }
    // Opens the lock popup without going through the map, so a test can hand it a changed mission
    // and its own callback.
    StoryLockPopup* OpenLock(const StoryModeMission& mission, std::function<void()> then = {}) {
        CanvasManager::I()->Push(GlobalInfo::UIPopupStoryLock, {mission, then});
        driver.Tick(2);
        return Open<StoryLockPopup>(GlobalInfo::UIPopupStoryLock);
    }
    // Nodes use the same index as the missions and as the MissionN names that the tests tap, but
    // there is one more node than there are missions.
    static StoryModeMissionItem& Node(StoryModeMenu* map, int i) { return *map->StoryMission.at(static_cast<std::size_t>(i)); }

    DateTime now = *DateTime::FromParts(2026, 3, 1, 12);
};

// Mission 7 waits 300 s for 30 diamonds; a lock end further off (the device clock moved back) shows the same.
TEST_F(StoryModeTest, TheLockShowsAtMostTheMissionsWaitAndPrice) {
    struct Case {
        int lockLeft, remain;
        const char* price;
        const char* time;
    };
    // The time shown is the smaller of the lock left and the mission's 300 s, and the price
    // follows from it: 5000 s is cut to 300 and costs the full 30, 150 s is half and costs 15, 1 s
    // would be a tenth of a diamond and costs 1.
    const Case cases[] = {{5000, 300, "x30", "00:05:00"}, {300, 300, "x30", "00:05:00"}, {150, 150, "x15", "00:02:30"}, {1, 1, "x1", "00:00:01"}};
    StoryModeMenu* map = OpenMap(6);
    ASSERT_NE(map, nullptr);
    for (const Case& c : cases) {
        GameData::I().SetStoryModeLockTime(c.lockLeft);
        // The lock was changed under a map that is already open, so the map is told to look again
        // before its lock sign is checked.
        map->UpdateLockTime();
        EXPECT_TRUE(Shown(map->WaitTimeLockObj.get()));
        ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission6"));
        auto* lock = Open<StoryLockPopup>(GlobalInfo::UIPopupStoryLock);
        ASSERT_NE(lock, nullptr) << c.lockLeft;
        driver.Tick();
        EXPECT_EQ(lock->GetRemainSecond(), c.remain) << c.lockLeft;
        EXPECT_EQ(lock->DiamondPriceText->text, c.price) << c.lockLeft;
        EXPECT_NE(lock->WaitTimeText->text.find(c.time), std::string::npos) << lock->WaitTimeText->text;
        // The tap on the node opened the lock instead of the mission, not both.
        EXPECT_FALSE(map->IsMissionPopupShown());
        if (c.lockLeft == 150) {
            EXPECT_TRUE(driver.Screenshot("kiclash-story-lock.png"));
        }
        driver.TickSeconds(0.2f);
        driver.Back();
        EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupStoryLock));
    }

    // A lock saved under a mission list that had no wait: the whole price, at least one diamond.
    GameData::I().SetStoryModeLockTime(500);
    // A copy, so the wait of the shared mission list stays as it is.
    StoryModeMission noWait = Mission(6);
    noWait.WaitTime = 0;
    for (int require : {0, 20}) {
        noWait.DiamondRequire = require;
        StoryLockPopup* lock = OpenLock(noWait);
        ASSERT_NE(lock, nullptr);
        // With no wait time there is nothing to cut the lock down to, so all 500 seconds show.
        EXPECT_EQ(lock->GetRemainSecond(), 500);
        // Requirements of 0 and 20 give x1 and x20.
        EXPECT_EQ(lock->DiamondPriceText->text, "x" + std::to_string(std::max(require, 1)));
        lock->Pop();
    }

    // Switched off, the same lock neither shows nor holds the mission back.
    GameRemoteConfig::StoryModeWaitFeature = false;
    // The 500 seconds set above have not run out; only the switch has changed.
    map->UpdateLockTime();
    EXPECT_FALSE(Shown(map->WaitTimeLockObj.get()));
    ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission6"));
    EXPECT_TRUE(map->IsMissionPopupShown());
}

TEST_F(StoryModeTest, AVideoTakesTenMinutesOffAndClosesTheLockWhenNothingIsLeft) {
    VideoReady(true);
    StoryModeMenu* map = OpenMap(6);
    ASSERT_NE(map, nullptr);
    GameData::I().SetStoryModeLockTime(300);
    map->UpdateLockTime();
    ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission6"));
    ASSERT_TRUE(driver.Tap("Popup/StoryLockPopup/AdsButton"));
    // The video takes off 600 seconds and 300 were left, so nothing remains, the popup closes and
    // the map's lock sign goes with it.
    PlayVideo(true);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupStoryLock));
    EXPECT_FALSE(Shown(map->WaitTimeLockObj.get()));
    ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission6"));
    EXPECT_TRUE(map->IsMissionPopupShown()) << "the mission opens once the lock is over";

    StoryModeMission longRest = Mission(6);
    // The longer wait keeps the 1000 seconds from being cut to the mission's own 300. The same
    // video then leaves 1000 - 600 = 400.
    longRest.WaitTime = 1800;
    GameData::I().SetStoryModeLockTime(1000);
    int unlocked = 0;
    StoryLockPopup* lock = OpenLock(longRest, [&unlocked] { ++unlocked; });
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(driver.Tap("Popup/StoryLockPopup/AdsButton"));
    PlayVideo(true);
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupStoryLock));
    EXPECT_EQ(lock->GetRemainSecond(), 400);
    // 400 * 30 / 1800 is about 6.7, rounded up to 7.
    EXPECT_EQ(lock->DiamondPriceText->text, "x7");  // 400 of 1800 s at 30 diamonds
    // The callback belongs to the end of the lock, and time is still left.
    EXPECT_EQ(unlocked, 0);
}

// Progress 12: missions 0 to 11 won (mission 11 pays fighter 20), mission 12 to play, the rest locked.
TEST_F(StoryModeTest, NodesShowTheirStarsOncePlayableAndAnUntakenFighterUntilAVideoUnlocksIt) {
    GameData::I().SetStoryMissionRank(0, 3);
    GameData::I().SetStoryMissionRank(11, 2);
    // The notice and the video offer tested below depend on fighter 20 still being locked.
    ASSERT_FALSE(GameData::I().IsUnlockedFighter(20));
    StoryModeMenu* map = OpenMap(12);
    ASSERT_NE(map, nullptr);
    struct Case {
        int node;
        bool stars;
        int coloured;  // stars not grey
        bool notice, grey;
    };
    // Node 12 can be played but is not won yet, so its stars show and are all grey. Node 13 is
    // still locked: its stars are hidden and its picture is grey. Node 11 is won with two stars,
    // and the notice is there because its fighter has not been taken.
    const Case cases[] = {{0, true, 3, false, false}, {11, true, 2, true, false}, {12, true, 0, false, false}, {13, false, 0, false, true}};
    for (const Case& c : cases) {
        StoryModeMissionItem& node = Node(map, c.node);
        EXPECT_EQ(Shown(node.StarImageHolder.get()), c.stars) << c.node;
        int coloured = 0;
        for (const auto& star : node.ProgressStarImage) coloured += !star->greyMaterial;
        // The colours count only where the stars are visible.
        if (c.stars) {
            EXPECT_EQ(coloured, c.coloured) << c.node;
        }
        EXPECT_EQ(Shown(node.UnclaimedNotice.get()), c.notice) << c.node;
        // A boss mission is drawn with another image than a normal one, so the check has to follow
        // the mission's data.
        const auto& look = node.Data->IsBoss ? node.BossImage : node.NormalImage;
        EXPECT_EQ(look->greyMaterial, c.grey) << c.node;
    }
    // The node after the last mission has no mission behind it, so its data is empty and it shows
    // the coming-soon text in place of a level.
    StoryModeMissionItem& soon = Node(map, 18);
    EXPECT_FALSE(soon.Data.has_value());
    EXPECT_TRUE(Shown(soon.CommingSoonText->gameObject()));
    EXPECT_FALSE(Shown(soon.LevelText->gameObject()));
    EXPECT_TRUE(driver.Screenshot("kiclash-story-map.png"));

    VideoReady(true);
    // One tap brings up both the mission popup and the offer to unlock the fighter by video.
    ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission11"));
    EXPECT_TRUE(map->IsMissionPopupShown());
    ASSERT_TRUE(driver.Tap("Popup/AdsMessagePopup/ButtonYes"));
    PlayVideo(true);
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(20));
    EXPECT_FALSE(Shown(Node(map, 11).UnclaimedNotice.get()));
}

TEST_F(StoryModeTest, ProgressPastTheLastMissionPutsTheMarkerOnTheComingSoonNode) {
    // 25 is past the 18 missions, so the marker has to stop at node 18 and not look for a node
    // that does not exist.
    StoryModeMenu* map = OpenMap(25);
    ASSERT_NE(map, nullptr);
    auto* marker = RectTransform::Ensure(map->CurrentMissionIndicatorObj.get());
    auto* soon = RectTransform::Ensure(Node(map, 18).gameObject());
    EXPECT_EQ(marker->anchoredPosition().x, soon->anchoredPosition().x);
    EXPECT_EQ(marker->anchoredPosition().y, soon->anchoredPosition().y);
    // The result of the tap is ignored, since only the absence of a mission popup matters.
    driver.Tap("StoryModeMenu/Mission18");
    EXPECT_FALSE(map->IsMissionPopupShown()) << "the coming-soon node opens nothing";
}

TEST_F(StoryModeTest, TheBackKeyClosesTheMissionPopupBeforeItLeavesTheMap) {
    StoryModeMenu* map = OpenMap(0);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission0"));
    ASSERT_TRUE(map->IsMissionPopupShown());
    // Stages are shown counting from 1, so mission 0 is stage 1.
    EXPECT_EQ(map->MapLevelText->text, "STAGE 1");
    EXPECT_TRUE(driver.Screenshot("kiclash-story-mission.png"));
    // The first press is used up by the mission popup and leaves the map open; only the second one
    // goes back to the game modes.
    driver.Back();
    EXPECT_FALSE(map->IsMissionPopupShown());
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuStoryMode));
    driver.TickSeconds(0.2f);
    driver.Back();
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuStoryMode));
}

TEST_F(StoryModeTest, TheSecondRegionOpensWithTheSeventhMission) {
    // With 5 missions won the sixth is next and the second region is closed; with 6 won the
    // seventh is next and it opens.
    for (int progress : {5, 6}) {
        StoryModeMenu* map = OpenMap(progress);
        ASSERT_NE(map, nullptr);
        // Entries 0 to 2 are the lands and 3 to 5 their banners, so the second region is checked
        // at 1 and 1 + 3 = 4.
        const auto& regions = map->UnlockedMapImage;  // lands, then banners
        ASSERT_EQ(regions.size(), 6u);
        EXPECT_TRUE(Shown(regions[0].get()));
        EXPECT_EQ(Shown(regions[1].get()), progress == 6) << progress;
        EXPECT_EQ(Shown(regions[4].get()), progress == 6) << progress;
        EXPECT_FALSE(Shown(regions[2].get()));
        // The map is closed, so that the next round opens it again with the new progress.
        map->Pop();
    }
}

// The winter look follows the event each time the map opens: ice instead of sea, the event frame and the
// mission popup's token amount.
TEST_F(StoryModeTest, TheMapWearsTheWinterLookExactlyWhileTheEventRuns) {
    for (bool running : {true, false}) {
        LimitedEventManager::I().SetActiveForTests(running);
        ASSERT_EQ(LimitedEventManager::I().IsActivateNow(), running);
        StoryModeMenu* map = OpenMap(6);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Shown(map->EventBG.get()), running);
        EXPECT_EQ(Shown(map->EventLand.get()), running);
        EXPECT_EQ(Shown(map->OriginLand.get()), !running);
        if (running) {
            EXPECT_TRUE(driver.Screenshot("kiclash-story-map-winter.png"));
        }
        ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission6"));
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(map->RewardEventAmount.empty());
        for (const auto& tokens : map->RewardEventAmount) EXPECT_EQ(Shown(tokens.get()), running);
        if (running) {
            EXPECT_TRUE(driver.Screenshot("kiclash-story-mission-winter.png"));
        }
        map->Pop();
        driver.Tick(2);
    }
}

// The player's side played the computer's way through the desktop keys, until a result popup opens.
bool FightToResult(MenuDriver& driver, int maxFrames) {
    testsupport::ComputerPilot pilot;
    // The popups are looked at before the next input, so no key is pressed once a result is open.
    // True means that the fight ended, won or lost, and the caller has to check which; false means
    // that the frames ran out.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWinStory) || CanvasManager::I()->IsOpen(GlobalInfo::UIPopupLose)) return true;
        pilot.Drive(driver.Input());
        driver.Tick();
    }
    return false;
}

// A failed assertion here returns from this helper and not from the test that called it, so the
// test's own next steps still run.
void OpenMapByTaps(MenuDriver& driver) {
    ASSERT_TRUE(driver.ChooseMode(GameMode::STORY));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuStoryMode));
}

// Main menu, STORY, the first mission, the selection, a fight won by the pilot, the story result and back on
// the map with the mission's stars and the next mission open; a restart keeps both.
TEST(StoryFlowTest, TheFirstMissionWonFromTheMapEarnsItsStarsAndOpensTheNextAcrossARestart) {
    constexpr std::uint32_t kWinningSeed = 1;
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    OpenMapByTaps(driver);
    ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission0"));
    ASSERT_TRUE(driver.Tap("StoryModeMenu/NextButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuChooseFighter));
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter2"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));  // CHOOSE
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter0"));
    // Seeded just before FIGHT, so random draws made in the menus on the way here cannot shift the
    // ones in the battle.
    engine::Random::InitState(kWinningSeed);
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));  // FIGHT
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuBattle));
    // The computer's team is the one the first mission brings, with both slots filled.
    EXPECT_EQ(GameManager::I()->P2FighterID, (std::array<int, 2>{1, 3}));

    ASSERT_TRUE(FightToResult(driver, 60 * 240));
    ASSERT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWinStory)) << "the pilot wins with this seed";
    ASSERT_TRUE(driver.Tap("Popup/WinStoryPopup/ExitButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward, 1200));
    ASSERT_TRUE(driver.Tap("Popup/RewardPopup/CloseButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuStoryMode, 1200));

    // Run once after the win and once after the restart. It looks the map up itself each time,
    // because a pointer from before the restart would no longer be valid.
    auto checkMap = [&driver](const char* when) {
        auto* map = dynamic_cast<StoryModeMenu*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuStoryMode));
        ASSERT_NE(map, nullptr) << when;
        // The number of stars depends on how the fight went, so the map is compared with the saved
        // rank, which must be at least 1, and not with a fixed number.
        int stars = GameData::I().GetStoryMissionRank(0);
        EXPECT_GE(stars, 1) << when;
        int coloured = 0;
        for (const auto& star : map->StoryMission[0]->ProgressStarImage) coloured += !star->greyMaterial;
        EXPECT_EQ(coloured, stars) << when;
        EXPECT_EQ(GameData::I().GetStoryModeProgress(), 1) << when;
        EXPECT_TRUE(map->StoryMission[1]->StarImageHolder->activeInHierarchy()) << when;
        // Mission 1 was locked before the win; that its popup opens shows it can now be played.
        ASSERT_TRUE(driver.Tap("StoryModeMenu/Mission1"));
        EXPECT_TRUE(map->IsMissionPopupShown()) << when;
    };
    checkMap("after the win");
    ASSERT_TRUE(driver.Restart());
    // The restarted game comes up on the main menu, so the map has to be opened again before it
    // can be checked.
    OpenMapByTaps(driver);
    checkMap("after a restart");
}

}  // namespace
