// The tournament bracket screen: its buttons in each state of the tournament, the back key, and the whole
// road through the real game's menus with one real match.

#include "menus/MenuSceneFixture.h"
#include "support/ComputerPilot.h"
#include "support/MenuDriver.h"

#include "battle/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/GameModeMenu.h"
#include "menus/TournamentCharacterItem.h"
#include "menus/TournamentManager.h"
#include "menus/TournamentMenu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;

TournamentManager& Tour() { return TournamentManager::I(); }

// A missing button counts as not shown. The check covers the whole hierarchy, so a button that is
// itself active under a hidden parent is not shown either.
bool Shown(const engine::Ref<engine::ui::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }
bool Open(const char* id) { return CanvasManager::I()->IsOpen(id); }

class TournamentMenuTest : public testsupport::MenuSceneFixture {
protected:
    // The manager is shared by the whole test program, so a tournament left running would show up
    // in later tests.
    void TearDown() override { Tour() = TournamentManager(); }

    // Returns null if the canvas gives back nothing or a different menu type, so callers must
    // check before using it. The two ticks let the screen run before its buttons are read.
    TournamentMenu* Push() {
        auto* menu = dynamic_cast<TournamentMenu*>(CanvasManager::I()->Push(GlobalInfo::UIMenuTournament));
        Tick(2);
        return menu;
    }
};

TEST_F(TournamentMenuTest, TheButtonsFollowTheTournamentAndTheBackKeyTakesTheFirstOfClaimQuitBack) {
    struct Case {
        const char* name;
        std::vector<bool> results;  // the player's matches before the screen opens
        // More than one button can be visible: a champion sees claim and back together, and the
        // back key must then claim. After a loss only quit is there.
        bool next, claim, quit, back;
        bool runningAfterBackKey;
        const char* opensAfterBackKey;
    };
    const std::vector<Case> cases{
        {"round 0", {}, true, false, false, true, true, GlobalInfo::UIMenuGameMode},
        {"two wins", {true, true}, true, false, false, true, true, GlobalInfo::UIMenuGameMode},
        {"lost in round 1", {false}, false, false, true, false, false, GlobalInfo::UIMenuGameMode},
        {"champion", {true, true, true, true}, false, true, false, true, false, GlobalInfo::UIPopupReward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tour() = TournamentManager();
        engine::Random::InitState(3);
        ASSERT_TRUE(Tour().EnterTournament({0, 2}));
        // The results are reported before the screen is pushed, because it shows the state it
        // finds when it opens.
        for (bool win : c.results) Tour().OnMatchResult(win);
        TournamentMenu* menu = Push();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Shown(menu->NextButton), c.next);
        EXPECT_EQ(Shown(menu->ClaimButton), c.claim);
        EXPECT_EQ(Shown(menu->QuitButton), c.quit);
        EXPECT_EQ(Shown(menu->BackButton), c.back);

        TournamentCharacterItem* player = menu->FighterItems[0].get();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->CharacterIds, (std::array<int, 2>{0, 2}));
        // The player is out when the last reported match was lost. The empty check has to come
        // first, since back() on an empty vector is undefined.
        bool out = !c.results.empty() && !c.results.back();
        EXPECT_EQ(player->LostImage[0]->activeSelf(), out);
        const GlobalInfo* info = GlobalInfo::I();
        bool decided = Tour().Data().CurrentRound == TournamentManager::kDecidedRound;
        // The cup lights up once the tournament is decided, even if the player lost: a loss in
        // round 1 also moves the round to kDecidedRound, because the remaining matches are settled
        // with it.
        EXPECT_EQ(menu->GoldCup->color, decided ? info->TournamentWinColor : info->TournamentLoseColor);
        EXPECT_EQ(menu->ChampionAvatar[0]->gameObject()->activeInHierarchy(), decided);
        // The player's path is lit as far as it got, its last node tells how it went, and the stretch past it,
        // its own, stays dark.
        const auto& segments = player->Segments();
        // One segment for each stage, 0 to 4.
        ASSERT_EQ(segments.size(), 5u);
        auto wins = static_cast<std::size_t>(player->WinCount);
        // The segment of stage 0 is lit even without a win, hence the <=. Two wins light segments
        // 0, 1 and 2.
        for (std::size_t k = 0; k <= wins; ++k) EXPECT_EQ(segments[k].lines.front()->color, info->TournamentWinColor) << "stage " << k;
        // With four wins there is no stretch past the last node, and wins + 1 would be 5, beyond
        // the end of the list.
        if (wins < 4) {
            EXPECT_EQ(segments[wins].icon->sprite.texture, info->TournamentNodeStatus[out ? GlobalInfo::kNodeLost : GlobalInfo::kNodeWon]);
            EXPECT_EQ(segments[wins + 1].lines.front()->color, info->TournamentLoseColor);
        }

        // Taken before the back key, which for a champion is what pays the reward.
        int gold = GameData::I().GetSoftCurrency();
        menu->HandleSafeChoice();
        Tick(2);
        EXPECT_TRUE(Open(c.opensAfterBackKey));
        EXPECT_EQ(Tour().IsInTournament(), c.runningAfterBackKey);
        if (c.claim) {
            EXPECT_EQ(GameData::I().GetSoftCurrency(), gold + 1000) << "easy: 500 stored, 1000 paid";
            // Closing the popup through its own back action is what lets the claim go on to the
            // game modes; until then that menu may not be expected.
            CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupReward)->HandleSafeChoice();
            Tick(2);
            EXPECT_TRUE(Open(GlobalInfo::UIMenuGameMode)) << "the way back waits for the reward popup";
        }
        EXPECT_FALSE(Open(GlobalInfo::UIMenuTournament));
    }
}

// A seed under which the player's pair wins its first match, played by the computer's own play.
constexpr std::uint32_t kWinningSeed = 11;

// Taps TOURNAMENT on the game modes and goes on to the selection.
void ToSelection(MenuDriver& driver) {
    ASSERT_TRUE(driver.ChooseMode(GameMode::TOURNAMENT));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuChooseFighter));
}

TEST(TournamentFlowTest, ARosterTooSmallForTheDrawKeepsThePlayerOnTheSelectionWithAMessage) {
    MenuDriver driver;
    ASSERT_TRUE(driver.Start());
    ToSelection(driver);
    if (HasFatalFailure()) return;
    // The roster shrinks only after the selection screen is open. With 0 and 2 picked, 5 is the
    // one fighter left, too few for a team of two. Being declared after the driver, the guard
    // restores the list before the driver is destroyed.
    struct RosterOfThree {
        RosterOfThree() : saved(ConfigDataManager::availableFighters) { ConfigDataManager::availableFighters = {0, 2, 5}; }
        ~RosterOfThree() { ConfigDataManager::availableFighters = saved; }
        std::vector<int> saved;
    } roster;
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter2"));
    // The first tap on this button confirms the first pick; the second tap confirms the pair and
    // starts the draw.
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter0"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupMessage));
    EXPECT_TRUE(Open(GlobalInfo::UIMenuChooseFighter));
    EXPECT_FALSE(Open(GlobalInfo::UIMenuTournament));
    EXPECT_FALSE(Tour().IsInTournament());
}

TEST(TournamentFlowTest, EnteredFromTheModesItPlaysARealMatchThenClaimsTheCupAndARestartKeepsOnlyTheReward) {
    ReturningPlayer player;
    player.gold = 100;
    MenuDriver driver(player);
    ASSERT_TRUE(driver.Start());
    ToSelection(driver);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter2"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    ASSERT_TRUE(driver.Tap("ChooseFighter/Fighter0"));
    // Seeded right before the tap that draws the bracket, so random numbers used by the earlier
    // menus don't matter. From here on the outcome depends on the sequence: code that draws more
    // or fewer numbers before the match ends can turn the win into a loss.
    engine::Random::InitState(kWinningSeed);
    ASSERT_TRUE(driver.Tap("ChooseFighter/FightButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuTournament));
    EXPECT_FALSE(Open(GlobalInfo::UIMenuChooseFighter));
    ASSERT_TRUE(Tour().IsInTournament());
    // The pair keeps the order of the taps, 2 before 0, and is not sorted by id.
    EXPECT_EQ(Tour().Data().PlayerFighterIds, (std::vector<int>{2, 0}));
    driver.Tick(20);
    EXPECT_TRUE(driver.Screenshot("kiclash-tournament.png"));

    // Team 1 of stage 0, the player's first opponent, is remembered here to compare with the
    // fighters that appear in the battle.
    std::vector<int> opponent = {Tour().GetRoundFighters(0)[2], Tour().GetRoundFighters(0)[3]};
    ASSERT_TRUE(driver.Tap("TournamentMenu/NextButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupBooster));
    ASSERT_TRUE(driver.Tap("Popup/BoosterPopup/NextButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuPreBattle));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuBattle, 1200));
    {
        BattleManager* battle = BattleManager::I();
        ASSERT_NE(battle->NPCInfo, nullptr);
        std::vector<int> facing;
        // The ids are collected in list order, so the comparison covers which fighter comes first
        // as well as who they are.
        for (const auto& fighter : battle->NPCInfo->CharacterList) facing.push_back(fighter->CharacterId());
        EXPECT_EQ(facing, opponent) << "the versus screen brings team 1 of the bracket";
    }
    testsupport::ComputerPilot pilot;
    // The loop stops as soon as a result is reported, and after 60 * 240 = 14400 frames at the
    // latest, so a stuck match can't hang the test. A loss ends it too, but with round 4, which
    // the check for round 1 below catches.
    for (int frame = 0; frame < 60 * 240 && Tour().Data().CurrentRound == 0; ++frame) {
        // Input is set before the tick so that the same frame acts on it.
        pilot.Drive(driver.Input());
        driver.Tick();
    }
    // Lets go of whatever the pilot still holds, which could otherwise act on the menus that
    // follow.
    pilot.Release(driver.Input());
    ASSERT_EQ(Tour().Data().CurrentRound, 1) << "the match was won and reported";
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuTournament, 1200));
    // The player's team heads stage 1, and its first slot is the fighter picked first.
    EXPECT_EQ(Tour().GetRoundFighters(1)[0], 2);
    auto* bracket = dynamic_cast<TournamentMenu*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuTournament));
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->FighterItems[0]->WinCount, 1);
    EXPECT_TRUE(Shown(bracket->NextButton));

    // The other three rounds as the result popups report them; the screen shows them when it opens again.
    for (int round = 1; round < 4; ++round) Tour().OnMatchResult(true);
    // Back leaves the tournament running, so choosing the mode again leads straight to the
    // bracket, with no fighter selection in between.
    ASSERT_TRUE(driver.Tap("TournamentMenu/BackButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    ASSERT_TRUE(driver.Tap("GameModeMenu/NextButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuTournament));
    driver.Tick(20);
    EXPECT_TRUE(driver.Screenshot("kiclash-tournament-champion.png"));
    // Read just before the claim, because the real match may have changed the gold since the
    // start.
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("TournamentMenu/ClaimButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward));
    EXPECT_GT(GameData::I().GetSoftCurrency(), gold);
    ASSERT_TRUE(driver.Tap("Popup/RewardPopup/CloseButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuGameMode));
    EXPECT_FALSE(Open(GlobalInfo::UIMenuTournament));
    // The balance after the claim is what the restart must bring back: the reward is kept while
    // the tournament itself is gone.
    int claimed = GameData::I().GetSoftCurrency();

    ASSERT_TRUE(driver.Restart());
    EXPECT_FALSE(Tour().IsInTournament());
    EXPECT_EQ(GameData::I().GetSoftCurrency(), claimed);
}

}  // namespace
