/*
 * Follows a finished or paused match from its popup back to the menus, covering payment, videos,
 * story progress, tournament results and held time. A test sets the game mode, places a
 * BattleManager with the wanted outcome, opens the popup and then presses its buttons directly.
 * Leaving is not immediate: a MatchExit runs over several frames, so BackOnMenus has to be awaited
 * before the final menu, gold or flags are compared. Scripted advert events stand for the video
 * network. Game data, the tournament and the unload flags are shared state, which is why gold is
 * compared as a difference and tournaments are reset.
 */
#include "battle/BattleMenuFixture.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/ControlPopup.h"
#include "battle/LosePopup.h"
#include "battle/MatchExit.h"
#include "battle/PausePopup.h"
#include "battle/WinPopup.h"
#include "battle/WinStoryPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "game/GameData.h"
#include "framework/Utility.h"
#include "game/GlobalInfo.h"
#include "menus/MessagePopup.h"
#include "menus/StoryModeMenu.h"
#include "menus/TournamentManager.h"
#include "services/AdsManager.h"
#include "support/MatchDriver.h"
#include "support/ScriptedServices.h"

#include <string>
#include <vector>

namespace {

using Corvane::Sdk::AdSdkEvent;
using Corvane::UI::eUILayer;
using hudtest::CanvasManager;
using hudtest::Frames;
using testsupport::ScriptedServices;

// A null widget counts as hidden, and so does an active one under an inactive parent.
bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

// Gives the popup tests a pushed HUD, a replaceable match runner and a scripted video network.
class ResultPopupTest : public hudtest::BattleMenuFixture {
protected:
    void SetUp() override {
        Push();
        // Push waits for an earlier way back before it replaces the HUD; this confirms that none
        // is running once the new HUD is up.
        ASSERT_TRUE(TickUntil([] { return !MatchExit::IsRunning(); }, 600));
    }
    // A match runner for the popups to read, as the battle scene has one.
    BattleManager* Battle(int beatenTeams = 0, bool revived = false) {
        // The old runner must be gone before the next is added, so the destroy gets a frame of its
        // own.
        if (auto* last = engine::FindObjectOfType<BattleManager>()) engine::Destroy(last->gameObject());
        Tick();
        auto* battle = engine::CreateGameObject("BattleManager")->AddComponent<BattleManager>();
        battle->IsReborned = revived;
        // One won round per beaten team; this is the number that survival pays for.
        for (int i = 0; i < beatenTeams; ++i) battle->BattleEnd(true);
        return battle;
    }
    template <typename T>
    T* Open(const char* id) {
        // The cast gives null when the opened popup is of another type. A popup may already have
        // closed itself by the time this returns, so callers check IsOpen separately.
        return dynamic_cast<T*>(CanvasManager::I()->Push(id));
    }
    // The scripted network plays a video to its end, with or without the reward.
    void PlayVideo(bool rewarded) {
        auto* sdk = ScriptedServices::Advert();
        ASSERT_NE(sdk, nullptr);
        // The order is that of a real video: the reward, if there is one, arrives between opening
        // and closing. The popup decides on the close, and two frames let its answer take effect.
        sdk->Raise(AdSdkEvent::RewardedVideoOpened);
        if (rewarded) sdk->Raise(AdSdkEvent::RewardedVideoRewarded);
        sdk->Raise(AdSdkEvent::RewardedVideoClosed);
        Tick(2);
    }
    void VideoReady(bool ready) {
        ASSERT_NE(ScriptedServices::Advert(), nullptr);
        ScriptedServices::Advert()->rewardedVideoAvailable_ = ready;
    }
    bool BackOnMenus() {
        // The player closes the reward popup a claim opens; the way back waits for it.
        auto closed = [] {
            // Polled each frame, because the reward popup appears at some point during the wait
            // and would hold up the way back until the 600 frames ran out.
            testsupport::MatchDriver::AnswerRewardPopups();
            return !MatchExit::IsRunning();
        };
        // A HUD that still exists means the match was not left, even if the exit has ended.
        if (!TickUntil(closed, 600) || BattleMenu::I()) return false;
        auto* top = CanvasManager::I()->GetCurrentMenu(eUILayer::Popup);
        // Asked for the popup layer, the canvas manager has to answer with a menu, which shows
        // that no popup is left on top.
        return top && top->_UILayer == eUILayer::Menu;
    }
};

TEST(SurvivalGold, FromBeatenTeamsAndTheWavesFallenFighters) {
    struct Case {
        int amount, defeated, fallen, gold;
    };
    // With 100 gold, one beaten team pays half, 50, and one fallen fighter of the wave adds 25,
    // giving 75. With no team beaten that 25 is paid alone. A negative amount ends at 0 instead of
    // taking gold away.
    for (const Case& c : std::vector<Case>{{100, 1, 1, 75},
                                           {100, 1, 0, 50},
                                           {100, 2, 2, 400},
                                           {100, 3, 2, 400},
                                           {100, 4, 0, 600},
                                           {100, 0, 1, 25},
                                           {100, 0, 0, 0},
                                           {103, 1, 1, 77},  // the half truncates (51), the bonus rounds up (26)
                                           {-80, 2, 1, 0}}) {
        EXPECT_EQ(WinPopup::SurvivalGold(c.amount, c.defeated, c.fallen), c.gold) << c.amount << " " << c.defeated << " " << c.fallen;
    }
}

TEST_F(ResultPopupTest, VictoryShowsAndPaysTheModesRewardThenGoesBack) {
    struct Case {
        const char* name;
        GameMode mode;
        int beatenTeams;
        bool claim;
        int paid;          // gold added
        bool waits;        // the popup waits for a choice
        const char* shown;  // the normal amount label
    };
    // Easy versus stores 50 gold (100 paid); survival's 40 stored is 80, halved for one beaten team.
    const std::vector<Case> cases{
        {"versus claim", GameMode::VERSUS, 0, true, 100, true, "x100"},
        {"versus skip", GameMode::VERSUS, 0, false, 0, true, "x100"},
        {"survival, one team beaten", GameMode::SURVIVAL, 1, true, 40, true, "x40"},
        {"survival, none beaten: nothing to pay, gone at once", GameMode::SURVIVAL, 0, true, 0, false, ""},
        {"no reward entry for the mode (training)", GameMode::TRAINING, 0, true, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the match, so the HUD has to be pushed again.
        Push();
        // Mode, difficulty and beaten teams must be set before the popup opens, because it works
        // out its reward while opening.
        GameData::I().SetCurrentGameMode(c.mode);
        GameData::I().SetDifficulty(c.mode, GameDifficult::EASY);
        Battle(c.beatenTeams);
        // Read before opening, since a popup with nothing to pay claims during its own push.
        int gold = GameData::I().GetSoftCurrency();
        auto* popup = Open<WinPopup>(GlobalInfo::UIPopupWin);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWin), c.waits);
        if (c.waits) {
            EXPECT_EQ(popup->NormalRewardText->text, c.shown);
            EXPECT_TRUE(Shown(popup->ButtonAds.get()));
            Tick();
            (c.claim ? popup->ButtonNormal : popup->ButtonSkip)->onClick_.Invoke();
            (c.claim ? popup->ButtonNormal : popup->ButtonSkip)->onClick_.Invoke();  // a second tap pays nothing more
        }
        EXPECT_TRUE(BackOnMenus());
        // Survival stores 40, doubled to 80 and halved for one beaten team, so claiming adds 40;
        // skipping the versus reward adds 0.
        EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, c.paid);
        EXPECT_EQ(CanvasManager::I()->GetCurrentMenu(eUILayer::Menu)->UIIdentifier, GlobalInfo::UIMenuChooseFighter);
        // The flag is static and would carry over into the next case if the way back left it set.
        EXPECT_FALSE(WinPopup::sIsUnloadScene);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResultPopupTest, TournamentWinReportsAndReturnsWithoutAReward) {
    GameData::I().SetCurrentGameMode(GameMode::TOURNAMENT);
    // The popup reports its win to the running tournament, so one has to be entered before it
    // opens.
    ASSERT_TRUE(TournamentManager::I().EnterTournament({0, 2}));
    Battle();
    int gold = GameData::I().GetSoftCurrency();
    Open<WinPopup>(GlobalInfo::UIPopupWin);
    // Without a choice to offer, the popup closes within its own push and the way back starts by
    // itself.
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWin));
    EXPECT_TRUE(BackOnMenus());
    EXPECT_EQ(TournamentManager::I().Data().CurrentRound, 1);
    // Fighter 0 is the first of the entered pair, and finding it in the first slot of round 1
    // shows that the player advanced.
    EXPECT_EQ(TournamentManager::I().GetRoundFighters(1)[0], 0) << "the player goes on";
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold);
    EXPECT_EQ(CanvasManager::I()->GetCurrentMenu(eUILayer::Menu)->UIIdentifier, GlobalInfo::UIMenuTournament);
    // The manager is a singleton; assigning a new one keeps this tournament out of later tests.
    TournamentManager::I() = TournamentManager();
}

TEST_F(ResultPopupTest, DoubledRewardNeedsAWatchedVideoAndTheChoicesAnswerOnce) {
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    Battle();
    int gold = GameData::I().GetSoftCurrency();
    auto* popup = Open<WinPopup>(GlobalInfo::UIPopupWin);
    ASSERT_NE(popup, nullptr);
    // Twice the normal x100.
    EXPECT_EQ(popup->AdsRewardText->text, "x200");

    VideoReady(false);
    popup->ShowAds();
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupMessage)) << "no video: the message";
    // The message lies over the win popup and is removed so the choices can be tried again.
    CanvasManager::I()->Pop(GlobalInfo::UIPopupMessage);

    VideoReady(true);
    popup->ShowAds();
    EXPECT_FALSE(popup->ButtonNormal->interactable_) << "inert while the video plays";
    // The click event is raised directly, so the popup itself has to refuse it; a greyed button
    // alone would not pass.
    popup->ButtonNormal->onClick_.Invoke();
    PlayVideo(false);
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold) << "neither the video nor the tap during it paid";
    EXPECT_TRUE(popup->ButtonNormal->interactable_) << "an unrewarded video gives the choices back";

    popup->ShowAds();
    PlayVideo(true);
    EXPECT_TRUE(BackOnMenus());
    // The doubled 200 replaces the normal 100 and is not added to it.
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold + 200);
    PlayVideo(true);  // a late answer once the way back ran
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold + 200);
    // Fails if the singleton still counts as valid although no BattleManager object is left, which
    // would be a stale instance.
    EXPECT_FALSE(BattleManager::IsInstanceValid() && engine::FindObjectOfType<BattleManager>() == nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(StoryStars, ThreeLessOnePerFallenFighter) {
    EXPECT_EQ(WinStoryPopup::StarsFor({false, false}), 3);
    // The flags mark fallen fighters: one of two costs one star, 3 - 1 = 2.
    EXPECT_EQ(WinStoryPopup::StarsFor({true, false}), 2);
    EXPECT_EQ(WinStoryPopup::StarsFor({true, true}), 1);
    EXPECT_EQ(WinStoryPopup::StarsFor({false}), 3) << "a team of one";
}

TEST_F(ResultPopupTest, StoryFirstClearPaysOnceAndAReplayShowsExit) {
    const auto& missions = GlobalInfo::I()->GetConfigStoryMode()->Data;
    ASSERT_GT(missions.size(), 2u);
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    // The popup takes its reward and progress from the mission chosen here, so this comes before
    // it opens.
    StoryModeMenu::SetNextMission(missions[0]);
    int stored = missions[0].Reward.Amount;
    // The order matters: the first round clears the mission, and that progress is what makes the
    // second a replay.
    for (bool firstClear : {true, false}) {
        SCOPED_TRACE(firstClear ? "first clear" : "cleared before");
        Push();
        Battle();
        int gold = GameData::I().GetSoftCurrency();
        auto* popup = Open<WinStoryPopup>(GlobalInfo::UIPopupWinStory);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TextExitButton->text, firstClear ? "CLAIM" : "EXIT");
        EXPECT_EQ(Shown(popup->AdsButton.get()), firstClear);
        if (firstClear) {
            // Slot 0 shows the doubled stored amount and slot 3 twice that again: a stored 50
            // would read 100 and 200.
            EXPECT_EQ(popup->RewardAmount[0]->text, std::to_string(2 * stored));
            EXPECT_EQ(popup->RewardAmount[3]->text, std::to_string(4 * stored));
        }
        EXPECT_TRUE(Shown(popup->NextButton.get())) << "mission 1 waits for nothing";
        popup->OnExitClicked();
        // The second press must not pay again; the gold difference below would show it.
        popup->OnExitClicked();
        EXPECT_TRUE(BackOnMenus());
        EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, firstClear ? 2 * stored : 0);
        // Holds in both rounds, so a replay does not advance the story a second time.
        EXPECT_EQ(GameData::I().GetStoryModeProgress(), 1);
        EXPECT_GE(GameData::I().GetStoryMissionRank(0), 1);
    }

    // Clearing mission 1 locks mission 2 for its wait: no NEXT.
    StoryModeMenu::SetNextMission(missions[1]);
    Push();
    Battle();
    auto* popup = Open<WinStoryPopup>(GlobalInfo::UIPopupWinStory);
    EXPECT_FALSE(Shown(popup->NextButton.get()));
    popup->OnExitClicked();
    EXPECT_TRUE(BackOnMenus());
    // The lock is kept as a point in time in seconds, so a running wait lies later than the
    // current clock.
    EXPECT_GT(GameData::I().GetStoryModeLockTime(), Corvane::Utility::GetCurrentTimeSecond());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResultPopupTest, LoseCountdownRunsByFrames) {
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    // Counted twice because the first counted match takes its own way back, through story mode, as
    // the next test shows.
    GameData::I().StartBattle();
    GameData::I().StartBattle();  // not the first match
    Battle();
    auto* popup = Open<LosePopup>(GlobalInfo::UIPopupLose);
    ASSERT_NE(popup, nullptr);
    // The countdown takes its first frame as it starts, then one a frame.
    EXPECT_TRUE(popup->IsCountingDown());
    // One step of 1/60 s has already been taken while opening, before the test ticks at all.
    EXPECT_NEAR(popup->RemainTime(), LosePopup::MaxAdsWaitTime - hudtest::kStep, 1e-4);
    // The button is hidden by a scale of 0, so its scale is what shows whether it can be seen.
    EXPECT_EQ(popup->ButtonMenu->transform()->localScale().x, 0) << "the way out hides at first";
    popup->HandleSafeChoice();
    EXPECT_FALSE(LosePopup::sIsUnloadScene) << "the back key waits for the way out";

    // Three fast-forwards leave about 2 s: the way out shows and the revive button shakes.
    for (int i = 0; i < 3; ++i) popup->ButtonButtonFastForward->onClick_.Invoke();
    // Fast-forwarding changes the time at once, but the button follows in the next frame.
    EXPECT_EQ(popup->ButtonMenu->transform()->localScale().x, 0);
    Tick();
    // Two steps are gone by now, the one at opening and the one just ticked: 2 - 2/60, about 1.967
    // s.
    EXPECT_NEAR(popup->RemainTime(), 2 - 2 * hudtest::kStep, 1e-3);
    EXPECT_EQ(popup->ButtonMenu->transform()->localScale().x, 1);
    EXPECT_TRUE(popup->IsShaking());

    // The countdown runs out: the way back, with the lose banner first.
    EXPECT_TRUE(TickUntil([] { return LosePopup::sIsUnloadScene; }, Frames(2.1f)));
    // The flag is set first and the popup closes later, so both hold at this moment.
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupLose)) << "open until the banner has played";
    EXPECT_TRUE(BackOnMenus());
    EXPECT_FALSE(LosePopup::sIsUnloadScene);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResultPopupTest, LoseRoadsPerModeAndTheRevive) {
    GameData::I().StartBattle();
    // The first counted match always goes back to the main menu in story mode.
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    Battle(0, true);  // the revive is used: no countdown
    Open<LosePopup>(GlobalInfo::UIPopupLose);
    EXPECT_TRUE(LosePopup::sIsUnloadScene);
    // The popup itself switched the mode from versus to story, which decides the menu the way back
    // leads to.
    EXPECT_EQ(GameData::I().CurrentGameMode(), GameMode::STORY);
    EXPECT_TRUE(BackOnMenus());

    // From the second counted match on, the way back follows the mode.
    GameData::I().StartBattle();
    // Survival with a beaten team: the victory popup pays instead.
    Push();
    GameData::I().SetCurrentGameMode(GameMode::SURVIVAL);
    // The revive is spent and two teams are beaten, so nothing is left to wait for and there is
    // gold to pay.
    Battle(2, true);
    Open<LosePopup>(GlobalInfo::UIPopupLose);
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupWin));
    // The lose popup gives way entirely, so the two result popups are not stacked.
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupLose));
    // The back key on the win popup takes its way out, which starts the exit awaited next.
    CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupWin)->HandleSafeChoice();
    EXPECT_TRUE(BackOnMenus());

    // Tournament: a loss reported once, whatever the taps.
    Push();
    GameData::I().SetCurrentGameMode(GameMode::TOURNAMENT);
    ASSERT_TRUE(TournamentManager::I().EnterTournament({0, 2}));
    Battle();
    auto* popup = Open<LosePopup>(GlobalInfo::UIPopupLose);
    popup->OnMenu();
    popup->OnMenu();
    // The decided round marks the tournament as over for the player, and the second OnMenu does
    // not change it.
    EXPECT_EQ(TournamentManager::I().Data().CurrentRound, TournamentManager::kDecidedRound);
    // The opponent has taken the slot that fighter 0 would have kept by winning.
    EXPECT_NE(TournamentManager::I().GetRoundFighters(1)[0], 0) << "lost in its first match";
    EXPECT_TRUE(BackOnMenus());
    TournamentManager::I() = TournamentManager();

    // A rewarded video revives the team and the match goes on; an unrewarded one lets the countdown go on.
    Push();
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    // Kept so the revive can be read from this same runner after the popup has closed.
    BattleManager* battle = Battle();
    popup = Open<LosePopup>(GlobalInfo::UIPopupLose);
    VideoReady(true);
    popup->ShowAds();
    // The countdown stands still during the video; otherwise it could run out and leave the match
    // while the player watches.
    EXPECT_FALSE(popup->IsCountingDown());
    PlayVideo(false);
    EXPECT_TRUE(popup->IsCountingDown()) << "not stuck without a way out";
    popup->ShowAds();
    PlayVideo(true);
    EXPECT_TRUE(battle->IsReborned);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupLose));
    // The popup closed without starting a way back, so the match is still there to continue.
    EXPECT_FALSE(LosePopup::sIsUnloadScene);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResultPopupTest, PauseHoldsTimeAgainstSlowMotionAndQuitsPerMode) {
    GameData::I().StartBattle();
    GameData::I().StartBattle();
    struct Case {
        GameMode mode;
        const char* menu;  // the way back's menu, before the unbuilt ones fall back to the main menu
        bool confirm;
    };
    for (const Case& c : std::vector<Case>{{GameMode::VERSUS, "ChooseFighter", false},
                                           {GameMode::STORY, "StoryModeMenu", false},
                                           {GameMode::TOURNAMENT, "TournamentMenu", true}}) {
        SCOPED_TRACE(c.menu);
        Push();
        GameData::I().SetCurrentGameMode(c.mode);
        Battle();
        auto* pause = Open<PausePopup>(GlobalInfo::UIPopupPause);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Slow motion writes the time scale too, and without the pause hold it would set the
        // halted match moving.
        BattleCamera::StartSlowMotionFX(1, false);
        EXPECT_EQ(engine::Time::timeScale(), 0) << "slow motion cannot restart the time";
        pause->ButtonHelp->onClick_.Invoke();
        auto* controls = dynamic_cast<ControlPopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupControl));
        ASSERT_NE(controls, nullptr);
        controls->HandleSafeChoice();
        // The back key closes the controls alone; the pause below them stays open.
        EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupControl));
        // Only the tournament case reads this, where the round starts at 0 and must stay there
        // after a refused quit.
        ASSERT_TRUE(TournamentManager::I().EnterTournament({0, 2}));
        pause->ButtonExit->onClick_.Invoke();
        if (c.confirm) {
            auto* question = CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupMessage);
            ASSERT_NE(question, nullptr);
            question->HandleSafeChoice();  // no: the pause stays
            EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupPause));
            EXPECT_EQ(TournamentManager::I().Data().CurrentRound, 0);
            pause->ButtonExit->onClick_.Invoke();
            // Confirming reports the loss before the way back starts, so the round is already
            // decided when it is read.
            dynamic_cast<MessagePopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupMessage))->OnYes();
            EXPECT_EQ(TournamentManager::I().Data().CurrentRound, TournamentManager::kDecidedRound) << "a quit is a loss";
        }
        // A second exit started here would compete with the one under way.
        pause->HandleSafeChoice();  // the back key during the way back does nothing
        EXPECT_TRUE(BackOnMenus());
        EXPECT_EQ(engine::Time::timeScale(), 1);
        // Time running at 1 is not enough: a hold left behind would block slow motion in the next
        // match.
        EXPECT_FALSE(BattleCamera::IsPauseHeld());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

namespace {

// Adds a renderer and filled teams to the popup tests so that the popups can be saved as images.
class ResultPopupPictureTest : public ResultPopupTest {
protected:
    // Teams for the story cards: the player's second fighter has fallen.
    void Teams(BattleManager* battle) {
        auto player = std::make_shared<BattleInformation>();
        auto computer = std::make_shared<BattleInformation>();
        // Appends in call order, so a fighter's place in the team list is also the index of its
        // card in the story popup.
        auto add = [](const std::shared_ptr<BattleInformation>& own, const std::shared_ptr<BattleInformation>& other, int id, bool dead) {
            auto* fighter = engine::CreateGameObject("Card fighter")->AddComponent<BaseCharacter>();
            fighter->InitFighter(id, own, other, {});  // no body: only its id is read
            fighter->_isDead = dead;
            own->CharacterList.emplace_back(fighter);
        };
        add(player, computer, 0, false);
        add(player, computer, 2, true);
        add(computer, player, 1, true);
        add(computer, player, 3, true);
        // Set on the runner before the popup opens, because the stars and the cards are taken from
        // these teams.
        battle->PlayerInfo = player;
        battle->NPCInfo = computer;
    }
    void Save(const char* file) {
        // Twenty frames let the popup's opening play out before the image is taken.
        Tick(20);
        EXPECT_TRUE(ui.backend.SavePng(file));
    }

    uitest::UiHarness ui{*app};
};

TEST_F(ResultPopupPictureTest, ResultPauseAndControlsPopupsOverTheHud) {
    GameData::I().StartBattle();
    GameData::I().StartBattle();
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    BattleMenu* hud = Push();
    hud->SetPauseButtonVisible(true);
    Battle();
    Open<WinPopup>(GlobalInfo::UIPopupWin);
    Save("/tmp/kiclash-win.png");

    // The win popup was left unanswered; Push removes it along with the old HUD.
    Push();
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    StoryModeMenu::SetNextMission(GlobalInfo::I()->GetConfigStoryMode()->Data[0]);
    BattleManager* battle = Battle();
    Teams(battle);
    auto* story = Open<WinStoryPopup>(GlobalInfo::UIPopupWinStory);
    ASSERT_NE(story, nullptr);
    // One of the player's two fighters has fallen, 3 - 1, and it is the second, so card 1 carries
    // the dead icon.
    EXPECT_EQ(story->MissionStar(), 2);
    EXPECT_TRUE(story->CharacterAvatarObj[1].deadIcon->activeSelf());
    Save("/tmp/kiclash-win-story.png");

    Push();
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    Battle();
    Open<LosePopup>(GlobalInfo::UIPopupLose);
    // 210 frames into the countdown.
    Tick(Frames(3.5f));
    Save("/tmp/kiclash-lose.png");

    Push()->SetPauseButtonVisible(true);
    Battle();
    Open<PausePopup>(GlobalInfo::UIPopupPause);
    Save("/tmp/kiclash-pause.png");
    // Opened over the pause popup, so the image shows both layers.
    CanvasManager::I()->Push(GlobalInfo::UIPopupControl);
    Save("/tmp/kiclash-controls.png");
    CanvasManager::I()->PopAllLayer(eUILayer::Popup);
    // The popups were removed without going through the pause's exit, so the hold is released by
    // hand and cannot reach later tests.
    BattleCamera::SetPauseHeld(false);
}

}  // namespace
