/*
 * Drives the battle HUD from outside: each test pushes a BattleMenu, calls its setters or static
 * entry points, steps frames where timing matters, and reads the public widgets back. Waits are
 * written in seconds, turned into frame counts by Frames, and divided by the time scale wherever
 * an effect runs on game time. The fixture's steps and errors lists collect what opened and what
 * went wrong. The time scale, the tutorial flag and the BattleManager outlive a single HUD, so the
 * tests that change them put them back or replace them between cases.
 */
#include "BattleMenuFixture.h"
#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/TutorialManager.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/FighterTemplates.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/UISpriteAnimation.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "menus/PolicyPopup.h"
#include "skills/HitCountEffect.h"
#include "support/FighterFloor.h"
#include "support/GameFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using hudtest::Frames;
using hudtest::kStep;
using hudtest::Shown;

class BattleMenuTest : public hudtest::BattleMenuFixture {};

// --- HP bars ---

struct HpStep {
    float hp;  // below 0: no change this step
    // Game seconds to wait after the HP is set; the loop converts them to real time, so a row
    // reads the same at any time scale.
    float seconds;
};
// One row of the HP table: the steps run in order from two full bars, then delayed and current
// give the fill expected of each bar after the last step.
struct HpCase {
    const char* name;
    float timeScale;
    std::vector<HpStep> steps;
    float delayed, current;
};

TEST_F(BattleMenuTest, DelayedHpBarHoldsThenDrainsPerFrame) {
    // The hold uses up 0.8 s of the second, which leaves 0.2 s, or 12 frames at 60 a second, each
    // taking one kDelayedHpDrain off the full bar.
    constexpr float kDrainedAfterOneSecond = 1 - 12 * BattleMenu::kDelayedHpDrain;  // hold 0.8 s, then 12 frames
    // The rows pin down where the delayed bar starts from after each change. For the hit while
    // draining, HP goes 1, 0.9, 0.5: the bar is part-way from 1 to 0.9 when the second hit lands,
    // and it must jump to 0.9, the HP just before that hit. Two hits inside one hold differ: the
    // bar stays at 1 and the 0.8 s count starts again. In the second heal row the bar must stand
    // at 0.6, the HP before the last heal, while the current bar already shows 0.8.
    const std::vector<HpCase> cases = {
        {"a hit holds the HP before it", 1, {{0.9f, 0.75f}}, 1, 0.9f},
        {"then drains one step a frame", 1, {{0.9f, 1}}, kDrainedAfterOneSecond, 0.9f},
        {"two hits hold until 0.8 s after the second", 1, {{0.9f, 0.5f}, {0.8f, 0.75f}}, 1, 0.8f},
        {"... and drain after it", 1, {{0.9f, 0.5f}, {0.8f, 1}}, kDrainedAfterOneSecond, 0.8f},
        {"a hit while draining drops the drained part at once", 1, {{0.9f, 1}, {0.5f, 0}}, 0.9f, 0.5f},
        {"the drain stops at the current bar", 1, {{0.995f, 2}}, 0.995f, 0.995f},
        {"a heal raises the delayed bar to the current one", 1, {{0.5f, 1}, {0.7f, 1}}, 0.7f, 0.7f},
        {"a second heal during the hold lifts it at once", 1, {{0.5f, 1}, {0.6f, 0.1f}, {0.8f, 0}}, 0.6f, 0.8f},
        {"the hold is game time", 0.5f, {{0.9f, 0.75f}}, 1, 0.9f},
        {"a killing blow empties the bar", 1, {{-0.2f, 0}}, 1, 0},
    };
    BattleMenu* hud = Push();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one HUD, so each starts by going back to normal speed and full bars;
        // otherwise the hold or drain left by the previous row would leak into the next.
        engine::Time::SetTimeScale(1);
        hud->SetHPP1(1);
        hud->SetHPP2(1);
        Tick(Frames(2));  // both bars full and settled
        engine::Time::SetTimeScale(c.timeScale);
        for (const HpStep& s : c.steps) {
            // The value goes to both sides as it stands, so the killing blow passes -0.2 and the
            // current bar has to come out at 0, not below.
            hud->SetHPP1(s.hp);
            hud->SetHPP2(s.hp);
            // Dividing by the time scale keeps the wait in game time: 0.75 s at half speed is 1.5
            // s of real frames. A hold counted in real time would be over by then and the bar
            // would have started to drain.
            Tick(Frames(s.seconds / c.timeScale));
        }
        for (auto* side : {&hud->P1CurrentHP, &hud->P2CurrentHP}) EXPECT_NEAR((*side)[0]->fillAmount, c.current, 1e-4f);
        for (auto* side : {&hud->P1DelayHP, &hud->P2DelayHP}) EXPECT_NEAR((*side)->fillAmount, c.delayed, 1.5e-3f);
    }
}

TEST_F(BattleMenuTest, KiTextShowsThePoolValueTruncated) {
    // 99.99 must read 99%, so the text may not round up to a full pool. 250 shows that the text is
    // not capped at 100.
    const std::vector<std::pair<float, const char*>> cases = {{125, "125%"}, {50.9f, "50%"}, {99.99f, "99%"}, {0, "0%"}, {250, "250%"}};
    BattleMenu* hud = Push();
    // Read before any setter is called: this is the value a freshly pushed HUD shows.
    EXPECT_EQ(hud->P1KiText->text, "50%");
    for (const auto& [ki, text] : cases) {
        hud->SetKIP1(ki);
        hud->SetKIP2(ki);
        EXPECT_EQ(hud->P1KiText->text, text);
        EXPECT_EQ(hud->P2KiText->text, text);
    }
}

// --- set-up and fighter changes ---

TEST_F(BattleMenuTest, EnableShowsTheSelectedFightersAndHidesEmptySlots) {
    // The ids are the two slots of each side, with -1 for an empty slot; the flags say whether the
    // second avatar of that side should show.
    struct Case {
        std::array<int, 2> p1, p2;
        bool p1Partner, p2Partner;
    };
    const std::vector<Case> cases = {{{0, 2}, {1, 3}, true, true}, {{0, -1}, {1, 3}, false, true}, {{4, 2}, {5, -1}, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p1[0]);
        BattleMenu* hud = Push(c.p1, c.p2);
        EXPECT_EQ(hud->P1Name->text, RecordName(c.p1[0]));
        EXPECT_EQ(hud->P2Name->text, RecordName(c.p2[0]));
        EXPECT_EQ(hud->P1Avatar[0]->sprite.texture, "Portrait/Avatar/" + std::to_string(c.p1[0]));
        EXPECT_EQ(Shown(hud->P1Avatar[1].get()), c.p1Partner);
        EXPECT_EQ(Shown(hud->P2Avatar[1].get()), c.p2Partner);
        EXPECT_FALSE(hud->IsPauseButtonVisible());
        EXPECT_FALSE(Shown(hud->PauseButton.get()));
        EXPECT_FALSE(Shown(hud->x2DamageNotice.get()));
        for (auto* banner : {&hud->VFX_Fight, &hud->VFX_KO, &hud->VFX_Win, &hud->VFX_Lose}) EXPECT_FALSE(Shown(banner->get()));
        EXPECT_FALSE(Shown(hud->P1AssistObject.get()));
        EXPECT_FALSE(Shown(hud->P1AssistCooldownImage[0].get()));
        // Expected in all three cases, also in the one where P1 has no partner: a fresh HUD shows
        // the button, and the later team test covers hiding it through ChangeCharacterP1.
        EXPECT_TRUE(Shown(hud->ChangeCharacterButton[0].get()));
        EXPECT_TRUE(hud->IsAssistReadyP1() && hud->IsAssistReadyP2());
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

class BattleMenuTeamTest : public BattleMenuTest {
protected:
    // Builds a fighter from its side's template, initialises it with its own side's information
    // first and the opponent's second, and appends it to its side's CharacterList. The order of
    // calls therefore sets the list index that ChangeCharacterP1 and ChangeCharacterP2 take.
    BaseCharacter* Fighter(int id, bool player) {
        const auto& mine = player ? playerInfo : npcInfo;
        auto* f = engine::Resources::Instantiate(player ? FighterTemplates::Player : FighterTemplates::Npc)->GetComponent<BaseCharacter>();
        f->InitFighter(id, mine, player ? npcInfo : playerInfo, {testsupport::FighterFloor::TestLevel()});
        mine->CharacterList.emplace_back(f);
        return f;
    }

    // Both sides exist before the first fighter is made, because InitFighter takes the two of them
    // even while one list is still empty.
    std::shared_ptr<BattleInformation> playerInfo = std::make_shared<BattleInformation>();
    std::shared_ptr<BattleInformation> npcInfo = std::make_shared<BattleInformation>();
};

TEST_F(BattleMenuTeamTest, ChangeCharacterShowsTheActiveFighterAndGreysTheDead) {
    struct Case {
        const char* name;
        // List index of the fighter now in play; the other one, 1 - beginIndex, is the partner.
        // firstDead and secondDead follow list order, while greyActive and greyPartner follow
        // avatar order, where 0 is the active fighter. With index 1 and the first fighter dead, it
        // is therefore the partner avatar that turns grey.
        int beginIndex;
        bool firstDead, secondDead;
        bool greyActive, greyPartner, switchShown;
    };
    // The switch button depends on the partner, not on the active fighter: it stays when the
    // active one has fallen and a living partner can come in, and goes when the partner is dead.
    const std::vector<Case> cases = {
        {"both alive", 0, false, false, false, false, true},
        {"partner dead", 0, false, true, false, true, false},
        {"the active fighter fell", 0, true, false, true, false, true},
        {"the partner came in", 1, false, false, false, false, true},
        {"the partner came in over the fallen first", 1, true, false, false, true, false},
    };
    BattleMenu* hud = Push();
    std::array<BaseCharacter*, 2> p1{Fighter(0, true), Fighter(2, true)};
    std::array<BaseCharacter*, 2> p2{Fighter(1, false), Fighter(3, false)};
    // Mirrors the order in which the P1 fighters are created below, so that an index into the list
    // also gives the expected id.
    std::array<int, 2> ids{0, 2};
    playerInfo->TotalKI = 125;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are written directly and for both fighters in each case, so no death carries
        // over from the row before.
        p1[0]->_isDead = p2[0]->_isDead = c.firstDead;
        p1[1]->_isDead = p2[1]->_isDead = c.secondDead;
        p1[static_cast<std::size_t>(c.beginIndex)]->SetMaxHP(1000);
        p1[static_cast<std::size_t>(c.beginIndex)]->SetHP(250);
        hud->ChangeCharacterP1(playerInfo->CharacterList, c.beginIndex);
        hud->ChangeCharacterP2(npcInfo->CharacterList, c.beginIndex);
        int active = ids[static_cast<std::size_t>(c.beginIndex)], partner = ids[static_cast<std::size_t>(1 - c.beginIndex)];
        EXPECT_EQ(hud->P1Name->text, RecordName(active));
        EXPECT_EQ(hud->P1Avatar[1]->sprite.texture, "Portrait/Avatar/" + std::to_string(partner));
        EXPECT_FLOAT_EQ(hud->P1CurrentHP[0]->fillAmount, 0.25f);
        // No frame passes between the change and this check, so the delayed bar must take the new
        // fighter's 250 / 1000 at once rather than hold the HP of the one who left.
        EXPECT_FLOAT_EQ(hud->P1DelayHP->fillAmount, 0.25f);
        EXPECT_EQ(hud->P1KiText->text, "125%");
        EXPECT_EQ(hud->P1Avatar[0]->greyMaterial, c.greyActive);
        EXPECT_EQ(hud->P1Avatar[1]->greyMaterial, c.greyPartner);
        EXPECT_EQ(hud->P2Avatar[0]->greyMaterial, c.greyActive);
        EXPECT_EQ(hud->P2Avatar[1]->greyMaterial, c.greyPartner);
        EXPECT_EQ(Shown(hud->ChangeCharacterButton[0].get()), c.switchShown);
    }
}

TEST_F(BattleMenuTeamTest, OneFighterSideKeepsItsPartnerSlotHidden) {
    BattleMenu* hud = Push({0, -1}, {1, -1});
    // Only the entry in CharacterList matters here, so the returned pointers are dropped.
    Fighter(0, true);
    Fighter(1, false);
    hud->ChangeCharacterP1(playerInfo->CharacterList, 0);
    hud->ChangeCharacterP2(npcInfo->CharacterList, 0);
    hud->ChangeCharacterP1(playerInfo->CharacterList, 3);  // out of range: ignored
    EXPECT_FALSE(Shown(hud->P1Avatar[1].get()));
    EXPECT_FALSE(Shown(hud->P2Avatar[1].get()));
    // The name still belongs to fighter 0, which shows that the call with index 3 on a list of one
    // changed nothing.
    EXPECT_EQ(hud->P1Name->text, RecordName(0));
}

// --- assists ---

TEST_F(BattleMenuTest, AssistCooldownLastsFiveSecondsOfGameTime) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        BattleMenu* hud = Push();
        engine::Time::SetTimeScale(scale);
        hud->NotifyAssistP1(2);
        hud->NotifyAssistP2(3);
        EXPECT_FALSE(hud->IsAssistReadyP1());
        EXPECT_FALSE(hud->IsAssistReadyP2());
        EXPECT_TRUE(Shown(hud->P1AssistCooldownImage[0].get()));
        EXPECT_EQ(hud->P1AssistAvatar->sprite.texture, "Portrait/Full/2");
        // The two waits close in on the end of the cooldown: the first stops 0.05 game seconds
        // before it and the second ends 0.05 after it. At half speed they take twice as many
        // frames, so a cooldown run on real time would be ready too early and fail the check.
        Tick(Frames((BattleMenu::kAssistCooldown - 0.05f) / scale));
        EXPECT_FALSE(hud->IsAssistReadyP1());
        Tick(Frames(0.1f / scale));
        EXPECT_TRUE(hud->IsAssistReadyP1());
        EXPECT_TRUE(hud->IsAssistReadyP2());
        EXPECT_FALSE(Shown(hud->P1AssistCooldownImage[0].get()));
        // Restored before the next Push, so that every HUD is set up at normal speed.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(BattleMenuTest, AssistBannerSlidesInFromItsEdgeAndASecondCallFinishesTheFirst) {
    BattleMenu* hud = Push();
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        auto& banner = player ? hud->P1AssistObject : hud->P2AssistObject;
        auto x = [&banner] { return banner->WorldRect().center().x; };
        // Taken before the first call, while the banner is still in its place; all later positions
        // are measured against it.
        float rest = x();
        // The rect is in canvas units and WorldRect is not, so the width needs the canvas scale
        // factor before it can be added to a world position.
        float width = banner->rect().width * CanvasManager::I()->UICanvas()->scaleFactor();
        auto notify = [&] { player ? hud->NotifyAssistP1(2) : hud->NotifyAssistP2(3); };
        notify();
        EXPECT_TRUE(Shown(banner.get()));
        // The slide starts one banner width out, to the left for P1 and to the right for P2.
        EXPECT_NEAR(x(), rest + (player ? -width : width), 0.01f);
        Tick(Frames(0.3f));
        // The 0.3 s before this must stay shorter than kAssistSlideIn, or the call would no longer
        // land in the slide. The banner has to start from the same outer position again; had it
        // taken its half-way position as its place of rest, this check and the one after the slide
        // would both be off.
        notify();  // mid-slide
        EXPECT_NEAR(x(), rest + (player ? -width : width), 0.01f);
        Tick(Frames(BattleMenu::kAssistSlideIn + 0.1f));
        EXPECT_NEAR(x(), rest, 0.01f);
        EXPECT_TRUE(Shown(banner.get()));
        // The 0.1 s extra from the slide wait carries over, so this ends 0.1 s after the stay
        // should be over. The hidden banner must still be at rest, ready for the next call.
        Tick(Frames(BattleMenu::kAssistStay));
        EXPECT_FALSE(Shown(banner.get()));
        EXPECT_NEAR(x(), rest, 0.01f);
    }
}

// --- counters and notices ---

TEST_F(BattleMenuTest, HitsCountOnTheirSideAndNothingHappensWithoutAHud) {
    // The static entry points must cope with being called before a HUD exists; getting past these
    // two lines is the check.
    BattleMenu::OnHitCount(true);  // no HUD yet
    BattleMenu::ActEndFight(true);
    BattleMenu* hud = Push();
    for (bool left : {true, true, false}) BattleMenu::OnHitCount(left);
    EXPECT_EQ(hud->HitCounts[0]->currentHit(), 2);
    EXPECT_EQ(hud->HitCounts[1]->currentHit(), 1);
    EXPECT_TRUE(Shown(hud->HitCounts[0].get()));
    Tick(Frames(HitCountEffect::kComboWindow + 0.1f));
    EXPECT_FALSE(Shown(hud->HitCounts[0].get()));
}

TEST_F(BattleMenuTest, DamageNoticeShowsForThreeSecondsThenShrinksAwayWhileTheLightningStays) {
    BattleMenu* hud = Push();
    EXPECT_FALSE(Shown(hud->HPThunder[0].get()));
    // The first call also turns the lightning on, and it has to outlast the notice, as the last
    // loop checks.
    hud->Startx2DamageNotice();
    Tick(Frames(BattleMenu::kNoticeStay - 0.1f));
    EXPECT_TRUE(Shown(hud->x2DamageNotice.get()));
    EXPECT_FLOAT_EQ(hud->x2DamageNotice->transform()->localScale().x, 1);
    // By the next check nearly two full stays have passed since the first call, so the notice is
    // still up only if this call restarted the count.
    hud->Startx2DamageNotice();  // a later rise starts the stay again
    Tick(Frames(BattleMenu::kNoticeStay - 0.1f));
    EXPECT_TRUE(Shown(hud->x2DamageNotice.get()));
    // Covers the 0.1 s left of the stay, the whole shrink, and 0.05 s of slack.
    Tick(Frames(0.1f + BattleMenu::kNoticeShrink + 0.05f));
    EXPECT_FALSE(Shown(hud->x2DamageNotice.get()));
    for (const auto& thunder : hud->HPThunder) EXPECT_TRUE(Shown(thunder.get()));
}

TEST_F(BattleMenuTest, ReadyEffectShowsTheFightBannerForItsClipAndHalfASecondThenCallsBack) {
    BattleMenu* hud = Push();
    bool called = false;
    hud->ExcuteReadyFX([&called] { called = true; });
    EXPECT_TRUE(Shown(hud->VFX_Fight.get()));
    // Read after ExcuteReadyFX, because the length is that of the state the banner is playing at
    // this moment.
    float wait = hud->VFX_Fight->CurrentState()->length + BattleMenu::kBannerTail;
    // Stops two frames short, and the three frames after it end one frame past the expected
    // moment, so the callback may fall a frame early or late without failing.
    Tick(Frames(wait) - 2);
    EXPECT_FALSE(called);
    Tick(3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(Shown(hud->VFX_Fight.get()));
}

// --- back key and pause ---

TEST_F(BattleMenuTest, BackKeyPausesOnlyWhileAFightRuns) {
    struct Case {
        const char* name;
        // fightRuns becomes the visibility of the pause button, tutorial the global flag, and
        // ended a call to ActEndFight after the button was shown.
        bool fightRuns, tutorial, ended;
        bool pauses;
    };
    const std::vector<Case> cases = {
        {"intro", false, false, false, false},
        {"fight", true, false, false, true},
        {"tutorial", true, true, false, false},
        {"end sequence", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleMenu* hud = Push();
        hud->SetPauseButtonVisible(c.fightRuns);
        TutorialManager::OnTutorial = c.tutorial;
        if (c.ended) BattleMenu::ActEndFight(true);
        hud->HandleSafeChoice();
        NoteOpenedPopups();
        // The whole list is compared, so each case relies on Push starting with an empty steps
        // list; an entry left from the fight case would fail the tutorial one.
        EXPECT_EQ(steps, c.pauses ? std::vector<std::string>{"Pause: Popup/PausePopup"} : std::vector<std::string>{});
        // The flag is static and would otherwise stop the back key in the next case and in later
        // tests.
        TutorialManager::OnTutorial = false;
    }
}

// --- end of the match ---

struct EndCase {
    const char* name;
    GameMode mode;
    bool playerWon;
    bool revived;
    // Number of times BattleEnd(true) is called on the fresh manager before the end sequence
    // starts.
    int beatenTeams;
    std::vector<std::string> sequence;  // banners as they show, with the fighter the camera frames, then the popup
    float seconds;                      // until the popup
};

TEST_F(BattleMenuTest, EndSequencesShowTheirBannersThenOpenTheResult) {
    // A sequence with only the KO banner reaches the popup after 2 s, and a second banner adds 2.5
    // s. A lost match gets a second banner and WinPopup only when the mode is survival, the player
    // was revived and at least one team was beaten; the last three rows each take one of these
    // conditions away.
    const std::vector<EndCase> cases = {
        {"win", GameMode::VERSUS, true, false, 0, {"VFX_KO P2", "VFX_Win P1", "Result: Popup/WinPopup"}, 4.5f},
        {"story win", GameMode::STORY, true, false, 0, {"VFX_KO P2", "VFX_Win P1", "Result: Popup/WinStoryPopup"}, 4.5f},
        {"loss", GameMode::VERSUS, false, false, 0, {"VFX_KO P1", "Result: Popup/LosePopup"}, 2},
        {"survival loss after a revive and a beaten team", GameMode::SURVIVAL, false, true, 1,
         {"VFX_KO P1", "VFX_Lose P2", "Result: Popup/WinPopup"}, 4.5f},
        {"survival loss after a revive, no team beaten", GameMode::SURVIVAL, false, true, 0, {"VFX_KO P1", "Result: Popup/LosePopup"}, 2},
        {"survival loss without a revive", GameMode::SURVIVAL, false, false, 2, {"VFX_KO P1", "Result: Popup/LosePopup"}, 2},
        {"versus loss after a revive and a win", GameMode::VERSUS, false, true, 1, {"VFX_KO P1", "Result: Popup/LosePopup"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleMenu* hud = Push();
        GameData::I().SetCurrentGameMode(c.mode);
        // A new manager for each case keeps the revive flag and the beaten teams of the previous
        // row out of this one. The tick gives the destroyed one a frame to go before its successor
        // is added.
        if (auto* last = engine::FindObjectOfType<BattleManager>()) engine::Destroy(last->gameObject());
        Tick();
        auto* battle = engine::CreateGameObject("BattleManager")->AddComponent<BattleManager>();
        battle->IsReborned = c.revived;
        for (int i = 0; i < c.beatenTeams; ++i) battle->BattleEnd(true);
        BattleCamera* camera = BattleCamera::I();
        hud->SetPauseButtonVisible(true);

        BattleMenu::ActEndFight(c.playerWon);
        EXPECT_FALSE(hud->IsPauseButtonVisible());
        // Remembers which banners were up on the previous frame, so a banner is recorded once, on
        // the frame it appears, and not on every frame it stays.
        std::array<bool, 4> was{};
        int frames = 0;
        // Ends as soon as the last step begins with "Result"; the 8 s limit turns a popup that
        // does not come into a failed comparison instead of an endless loop.
        for (; frames < Frames(8) && (steps.empty() || steps.back().rfind("Result", 0) != 0); ++frames) {
            const std::array<engine::StateAnimator*, 4> banners{hud->VFX_Fight.get(), hud->VFX_KO.get(), hud->VFX_Win.get(), hud->VFX_Lose.get()};
            // Looked at before the tick, so a banner that ActEndFight shows at once is caught on
            // frame 0 together with the side the camera frames at that moment.
            for (std::size_t i = 0; i < banners.size(); ++i) {
                bool now = Shown(banners[i]);
                if (now && !was[i]) steps.push_back(banners[i]->gameObject()->name() + (camera->mShowOnlyP1 ? " P1" : " P2"));
                was[i] = now;
            }
            Tick();
            NoteOpenedPopups();
        }
        EXPECT_EQ(steps, c.sequence);
        EXPECT_NEAR(static_cast<float>(frames) * kStep, c.seconds, 2 * kStep);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(BattleMenuTest, PushesTheResultPopupOnceItsTemplateExists) {
    const std::string path = std::string("UI/") + BattleMenu::kLosePopup;
    // Skips the registration if the path already has a template, so one that is already there is
    // not replaced.
    if (!engine::Resources::HasTemplate(path))
        engine::Resources::RegisterTemplate(path, [](engine::Transform* parent) {
            engine::GameObject* root = engine::CreateGameObject("LosePopup", parent);
            engine::ui::RectTransform::Ensure(root)->StretchToParent();
            root->AddComponent<Corvane::UI::BaseUIMenu>()->_UILayer = Corvane::UI::eUILayer::Popup;
            return root;
        });
    Push();
    BattleMenu::ActEndFight(false);
    // The short loss sequence takes 2 s, so 0.1 s of slack is enough for the popup to be open.
    Tick(Frames(2.1f));
    EXPECT_TRUE(CanvasManager::I()->IsOpen(BattleMenu::kLosePopup));
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
