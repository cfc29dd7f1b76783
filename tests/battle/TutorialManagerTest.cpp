/*
 * Plays the battle and menu tutorials through the static TutorialManager and checks texts, timing,
 * reports and stored progress. The fixtures build an application, place the overlay and start a
 * step; the tests then press buttons or report events, advance frame by frame and read the result
 * from the overlay or the manager. The manager and the game data outlive each application, so they
 * are reset between tests. Usage reports go into a list shared by the recorder and the fixture.
 */
#include "support/EngineFixture.h"
#include "support/FighterFloor.h"
#include "support/TempDataFolder.h"

#include "battle/BattleManager.h"
#include "battle/TutorialButton.h"
#include "battle/TutorialCanvas.h"
#include "battle/TutorialCanvasTemplate.h"
#include "battle/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "menus/MenuTemplates.h"
#include "menus/MessagePopup.h"
#include "services/TrackingManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using Corvane::UI::TutorialCanvas;
using Step = TutorialManager::eTutorialStep;
using UIStep = TutorialManager::eTutorialUIStep;
using testsupport::FighterFloor;

constexpr const char* kGoodJob = "Good job!! Go to next step!";

// Converts seconds to ticks at 60 per second. Adding 0.5 before the cut rounds to the nearest
// frame, so a product just under a whole number does not lose one: 1.5 s gives 90.
int Frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

// What the usage reports received, as "event:step".
class RecordingAnalytic : public Corvane::Analytics::IAnalytic {
public:
    // The list is shared with the fixture, so it stays valid whichever of the application and the
    // fixture goes first.
    explicit RecordingAnalytic(std::shared_ptr<std::vector<std::string>> seen) : seen_(std::move(seen)) {}
    // Fixed at true, because the two setup calls below are empty and keep nothing to report.
    bool InitSuccess() const override { return true; }
    void SetInitSuccess(bool) override {}
    void Init(const std::vector<std::string>&) override {}
    void TrackEvent(const std::string& name, const Corvane::Analytics::Params& params) override {
        // The key is checked before it is read; an event without a step is stored with nothing
        // after the colon.
        seen_->push_back(name + ":" + (params.contains("step") ? params["step"].get<std::string>() : ""));
    }
    void ApplicationOnPause(bool) override {}

private:
    std::shared_ptr<std::vector<std::string>> seen_;
};

class TutorialFixture : public testsupport::EngineFixture {
protected:
    // Both are global state that would carry over into the next test: a tutorial left running, or
    // progress already stored.
    ~TutorialFixture() override {
        TutorialManager::OnTutorial = false;
        GameData::I().ResetForTests();
    }
    // The overlay in the current application, with its usage reports recorded.
    TutorialCanvas* PlaceOverlay() {
        // The recorder is added before the overlay exists, so reports from its first frame on are
        // caught. Each new application needs its own recorder, but they all write to the same
        // list.
        Corvane::Analytics::TrackingManager::I()->Analytics.push_back(std::make_shared<RecordingAnalytic>(events));
        TutorialCanvasTemplate::Register();
        TutorialCanvasTemplate::Place();
        Tick();
        return engine::FindObjectOfType<TutorialCanvas>();
    }
    // Searches everything recorded since the test began, including events from applications it has
    // already replaced.
    bool Seen(const std::string& event) const { return std::find(events->begin(), events->end(), event) != events->end(); }

    testsupport::TempDataFolder folder;
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
};

// Two fighters on a floor (the player's team of one), the overlay, and the battle tutorial started.
class BattleTutorialTest : public TutorialFixture {
protected:
    // Returns nothing because the ASSERT macros need a void function. It can be called again
    // within a test to start over with new fighters and a new overlay.
    void Begin(Step step) {
        // The floor was built on the current application, so it goes first.
        floor.reset();
        app.reset();
        app = std::make_unique<engine::Application>();
        floor = std::make_unique<FighterFloor>(*app);
        floor->Start();
        overlay = PlaceOverlay();
        ASSERT_NE(overlay, nullptr);
        TutorialManager::SetupBattleTutorial(dynamic_cast<PlayerControl*>(floor->player), dynamic_cast<NpcControl*>(floor->npc));
        TutorialManager::StartTutorialMove();
        ASSERT_TRUE(TutorialManager::OnTutorial);
        // Move is already running at this point; the other steps are started on top of it, without
        // playing through those between.
        if (step != Step::Move) StartStep(step);
        Tick();
        ASSERT_EQ(TutorialManager::CurrentStep(), step);
    }
    static void StartStep(Step step) {
        switch (step) {
        case Step::Fight: TutorialManager::StartTutorialFight(); break;
        case Step::Block: TutorialManager::StartTutorialBlock(); break;
        case Step::Charge: TutorialManager::StartTutorialCharge(); break;
        case Step::KI: TutorialManager::StartTutorialKI(); break;
        case Step::SuperKI: TutorialManager::StartTutorialSuperKI(); break;
        // Covers the values without a starter here, Move among them, which Begin has already
        // started.
        default: break;
        }
    }
    std::string Text() const { return overlay->TutorialText->text; }
    std::string Progress() const { return overlay->TutorialProgressText->text; }
    // Frames until the condition holds, or -1.
    int FramesUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            Tick();
        }
        return condition() ? maxFrames : -1;
    }

    std::unique_ptr<FighterFloor> floor;
    TutorialCanvas* overlay = nullptr;
};

TEST_F(BattleTutorialTest, FightCountsEachPressOfTheAttackButtonOnceAHeldOneOnce) {
    Begin(Step::Fight);
    EXPECT_EQ(Progress(), "Atk count: 0/3");
    floor->Hold("ATK");
    // Half a second of holding would add many counts if frames were counted instead of presses.
    Tick(30);
    floor->Release("ATK");
    Tick(2);
    EXPECT_EQ(Progress(), "Atk count: 1/3");
    floor->Tap("ATK");
    Tick(3);
    EXPECT_EQ(Progress(), "Atk count: 2/3");
    EXPECT_EQ(TutorialManager::CurrentStep(), Step::Fight);
    floor->Tap("ATK");
    Tick(3);
    EXPECT_EQ(Text(), kGoodJob);
    EXPECT_FALSE(overlay->TutorialProgressText->gameObject()->activeSelf());
    // The pause before the next step is about 30 frames, so 60 leaves room without hiding a step
    // that never changes.
    EXPECT_GE(FramesUntil([] { return TutorialManager::CurrentStep() == Step::Block; }, 60), 0);
    EXPECT_TRUE(Seen("TUTORIAL_STEP:1"));
}

// Two or more hits taken in the block state praise the block.
TEST_F(BattleTutorialTest, BlockDoneTextDependsOnTheHitsTakenWhileBlocking) {
    // Both pairs deduce to int and const char*, which the braced list needs. Comparing with the
    // std::string from Text() compares the characters, not the pointers.
    for (auto [hits, done] : {std::pair{1, kGoodJob}, std::pair{2, "Block success! Very good!"}}) {
        SCOPED_TRACE(hits);
        Begin(Step::Block);
        // The hits are reported before the button is held, so they have to be kept until the step
        // is done.
        for (int i = 0; i < hits; ++i) TutorialManager::SetBlockSuccess();
        floor->Hold("BLOCK");
        // Looks at the label every frame, since this exact text only shows while the timer is at
        // the halfway mark.
        EXPECT_GE(FramesUntil([this] { return Progress() == "Block time: 1.5/3s"; }, 200), 0);
        // From 1.5 of 3 seconds about 90 frames remain; 120 are allowed.
        EXPECT_GE(FramesUntil([&] { return Text() == done; }, Frames(2)), 0);
        floor->Release("BLOCK");
    }
}

// The pause after the done text is 1.5 s after KI, 0.5 s otherwise; the ultimate waits 1.5 s before its
// done text. The player's team of one ends the tutorial after the ultimate: no assist, no switch.
TEST_F(BattleTutorialTest, EachStepPausesAroundItsDoneTextThenMovesOn) {
    struct Case {
        Step step;
        const char* button;  // held, or tapped twice for KI; null: the ultimate is reported
        // Seconds before and after the done text. A before of 0 means that wait is not checked.
        float before, after;
        Step next;
    };
    const Case cases[] = {{Step::Charge, "CHARGE", 0, 0.5f, Step::KI},
                          {Step::KI, "KI", 0, 1.5f, Step::SuperKI},
                          {Step::SuperKI, nullptr, 1.5f, 0.5f, Step::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Begin(c.step);
        if (c.step == Step::KI) {
            // Two separate taps with frames between them, so that they count as two presses.
            floor->Tap("KI");
            Tick(3);
            floor->Tap("KI");
        } else if (c.button) {
            floor->Hold(c.button);
        } else {
            // Starting the step has to leave the player with enough KI to pay for the ultimate.
            EXPECT_GE(floor->player->KI(), floor->player->currentPowerData()->ultimateMoveData.kiCost) << "raised for the ultimate";
            // Reports the ultimate as played, in place of pressing buttons for it.
            TutorialManager::SetPlaySuperKI();
        }
        int waited = FramesUntil([this] { return Text() == kGoodJob; }, 300);
        if (c.before > 0) {
            // For the ultimate this is 90 frames, give or take 2.
            EXPECT_NEAR(waited, Frames(c.before), 2);
        }
        // Counting starts at the frame where the done text was seen, so this measures the pause
        // alone: 90 frames after KI and 30 after the others.
        int paused = FramesUntil([&] { return TutorialManager::CurrentStep() != c.step; }, 300);
        EXPECT_NEAR(paused, Frames(c.after), 2);
        EXPECT_EQ(TutorialManager::CurrentStep(), c.next);
        if (c.button) floor->Release(c.button);
    }
}

// Skip reports step "-1", freezes both fighters and leaves the message to close; without the message popup
// the fight goes on at once.
TEST_F(BattleTutorialTest, SkipReportsMinusOneAndFreezesBothFighters) {
    Begin(Step::Charge);
    // The popup has to be registered and its path set before the skip, or the skip would take the
    // branch without a message.
    RegisterMenuTemplates();
    CanvasManager::I()->DefaultDataPath = "UI/";
    TutorialManager::SkipTutorial();
    Tick();
    EXPECT_TRUE(Seen("TUTORIAL_STEP:-1"));
    EXPECT_EQ(TutorialManager::CurrentStep(), Step::None);
    EXPECT_EQ(FighterFloor::State(floor->player), StateID::NullStateID);
    EXPECT_EQ(FighterFloor::State(floor->npc), StateID::NullStateID);
    // The two values part here: the step is already None while the tutorial as a whole still
    // counts as running.
    EXPECT_TRUE(TutorialManager::OnTutorial) << "until the message is closed";
    auto* message = dynamic_cast<MessagePopup*>(CanvasManager::I()->IsSpecificUIShown("Popup/MessagePopup"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->PopupTitleText->text, "DONE TUTORIAL!");
    EXPECT_FALSE(overlay->SkipButton->gameObject()->activeSelf());
    // Pressing OK is what ends the tutorial; the check above shows that the skip alone does not.
    message->ButtonOk->onClick_.Invoke();
    Tick();
    EXPECT_FALSE(TutorialManager::OnTutorial);
}

// The battle going away (quitting through the pause popup) in a step or during "DONE TUTORIAL!" ends the
// tutorial without its message, so later matches deal damage again.
TEST_F(BattleTutorialTest, TheBattleGoingAwayEndsTheTutorialQuietly) {
    for (bool duringMessage : {false, true}) {
        SCOPED_TRACE(duringMessage);
        Begin(Step::Move);
        // The popup is made available in both passes, so its absence at the end means it was
        // closed or not opened, not that it could not be built.
        RegisterMenuTemplates();
        CanvasManager::I()->DefaultDataPath = "UI/";
        if (duringMessage) {
            TutorialManager::SkipTutorial();
            Tick();
            ASSERT_TRUE(CanvasManager::I()->IsOpen("Popup/MessagePopup"));
        }
        ASSERT_TRUE(TutorialManager::OnTutorial);
        // Removes only the battle object. The application, the canvas and the overlay live on and
        // show whether the tutorial cleaned up after itself.
        engine::Destroy(BattleManager::I()->gameObject());
        Tick(2);
        EXPECT_FALSE(TutorialManager::OnTutorial);
        EXPECT_EQ(TutorialManager::CurrentStep(), Step::None);
        EXPECT_FALSE(CanvasManager::I()->IsOpen("Popup/MessagePopup"));
        EXPECT_FALSE(overlay->SkipButton->gameObject()->activeSelf());
        // The streamed part runs only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

class MenuTutorialTest : public TutorialFixture {
protected:
    // Puts the button on the menu layer with a real size. Ensure supplies the RectTransform that
    // the size is written to, and the Button component is the one Click invokes later.
    TutorialButton* AddButton(const char* name) {
        engine::GameObject* object = engine::CreateGameObject(name);
        object->transform()->SetParent(CanvasManager::I()->LayerContainer(Corvane::UI::eUILayer::Menu)->transform(), false);
        engine::ui::RectTransform::Ensure(object)->sizeDelta_ = {300, 120};
        object->AddComponent<engine::ui::Button>();
        return object->AddComponent<TutorialButton>();
    }
    static void Click(TutorialButton* button) { button->gameObject()->GetComponent<engine::ui::Button>()->onClick_.Invoke(); }
};

// The casino tutorial needs two presses; a button that never shows ends it as skipped after 3 s.
TEST_F(MenuTutorialTest, EachSubStepWaitsForItsButtonAndTheTutorialIsStoredAtItsEnd) {
    for (bool freeButtonShows : {true, false}) {
        SCOPED_TRACE(freeButtonShows);
        app.reset();
        app = std::make_unique<engine::Application>();
        // Clears the progress stored by the first pass, so the 2 expected at the end has to be
        // written again by the second. The warnings are cleared for the same reason.
        GameData::I().ResetForTests();
        warnings.clear();
        TutorialCanvas* overlay = PlaceOverlay();
        TutorialButton* casino = AddButton("CasinoButton");
        ASSERT_TRUE(TutorialManager::StartUITutorial(UIStep::Casino));
        // Refused while the casino tutorial runs, and the checks that follow show that it goes on
        // undisturbed.
        EXPECT_FALSE(TutorialManager::StartUITutorial(UIStep::Reward)) << "one at a time";
        Tick(2);
        EXPECT_TRUE(TutorialManager::OnTutorial);
        EXPECT_EQ(overlay->TutorialText->text, "Let try your luck with Lucky Spin!");
        EXPECT_TRUE(overlay->Mask.front()->gameObject()->activeSelf());
        Click(casino);
        // One second is enough for the second text to appear and is still within the 3 s wait for
        // the next button.
        Tick(Frames(1));
        EXPECT_EQ(overlay->TutorialText->text, "Go go with free spin!");
        EXPECT_TRUE(TutorialManager::OnTutorial);
        if (freeButtonShows) {
            TutorialButton* free = AddButton("FreeButton");
            Tick(2);
            Click(free);
        }
        // Together with the second above this makes 3.5 s, past the 3 s limit when the free button
        // never shows. When it was clicked, the tutorial has ended by then too.
        Tick(Frames(2.5f));
        EXPECT_FALSE(TutorialManager::OnTutorial);
        // Progress is stored both when the tutorial is finished and when it is given up; only the
        // warning below tells the two apart.
        EXPECT_EQ(GameData::I().GetTutorialStep(), 2);
        EXPECT_FALSE(overlay->SkipButton->gameObject()->activeSelf());
        EXPECT_EQ(warnings.size(), freeButtonShows ? 0u : 1u);
    }
}

// Without the overlay no tutorial starts.
TEST_F(TutorialFixture, WithoutTheOverlayNoTutorialStarts) {
    TutorialManager::StartTutorialMove();
    EXPECT_FALSE(TutorialManager::OnTutorial);
    EXPECT_FALSE(TutorialManager::StartUITutorial(UIStep::Reward));
    Tick(2);
    EXPECT_FALSE(TutorialManager::OnTutorial);
    // These calls can arrive while no tutorial runs; they must change no step and log no error.
    TutorialManager::SetBlockSuccess();
    TutorialManager::SkipTutorial();
    EXPECT_EQ(TutorialManager::CurrentStep(), Step::None);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
