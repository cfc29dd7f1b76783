#include "support/MatchDriver.h"

#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/TutorialCanvas.h"
#include "battle/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testsupport::MatchDriver;
using Step = TutorialManager::eTutorialStep;

enum class Gesture { Tap, Hold, Drag };

struct StepPlay {
    Step step;
    const char* other;  // another control, pressed while this step runs
    Gesture gesture;
    int taps;  // exactly this many; 0: now and then until the step ends (a switch waits for the partner to be back)
};

constexpr std::array<StepPlay, 8> kPlays{{
    {Step::Move, "ATK-Button", Gesture::Drag, 0},
    {Step::Fight, "BLOCK-Button", Gesture::Tap, 3},
    {Step::Block, "CHARGE-Button", Gesture::Hold, 0},
    {Step::Charge, "KI-Button", Gesture::Hold, 0},
    {Step::KI, "ULTIMATE-Button", Gesture::Tap, 2},
    {Step::SuperKI, "ASSIST-ULTIMATE-Button", Gesture::Tap, 1},
    {Step::SupportSkill, "ChangeCharacterButton", Gesture::Tap, 1},
    {Step::ChangeFighter, "DynamicRegion", Gesture::Tap, 0},
}};

Corvane::UI::TutorialCanvas* Overlay() { return TutorialManager::I()->Canvas(); }

engine::ui::Rect Hole() { return Overlay()->Mask.front()->gameObject()->GetComponent<engine::ui::RectTransform>()->WorldRect(); }

engine::Vector2 ControlCentre(const char* name) {
    return TutorialManager::FindControl(BattleMenu::I()->transform(), name)->WorldRect().center();
}

// No widget took a press: not a button, not the stick, not the tap anywhere on the screen.
bool ControlsUntouched() {
    engine::TouchControls* controls = engine::TouchControls::Current();
    for (std::string_view button : engine::TouchControls::ButtonNames())
        if (controls->GetButton(button)) return false;
    return controls->GetAxis("Horizontal") == 0 && controls->GetAxis("Vertical") == 0;
}

std::string Progress() { return Overlay()->TutorialProgressText->text; }

// Does the step's gesture inside the hole until the tutorial moves on.
bool Play(MatchDriver& driver, const StepPlay& play) {
    engine::Vector2 at = Hole().center();
    auto moved = [&] { return TutorialManager::CurrentStep() != play.step; };
    if (play.gesture == Gesture::Tap && play.taps > 0) {
        for (int i = 0; i < play.taps; ++i) driver.TapAt(at);
        return driver.StepUntil(moved, 600);
    }
    for (int i = 0; play.gesture == Gesture::Tap && i < 30 && !moved(); ++i) {
        driver.TapAt(at);
        driver.StepUntil(moved, 20);
    }
    if (play.gesture == Gesture::Tap) return moved();
    driver.PointerDown(at);
    driver.Step();
    if (play.gesture == Gesture::Drag) driver.PointerMove(at + engine::Vector2{90, 0});
    bool done = driver.StepUntil(moved, 600);
    driver.PointerUp(at);
    driver.Step();
    return done;
}

// The first story fight of a new player: each step is played with a finger inside its hole, a tap beside the
// hole does nothing, and after "DONE TUTORIAL!" the fight runs for real up to its result.
TEST(TutorialMatchTest, TheFirstFightTeachesEachControlThroughItsHoleThenTheRealFightRunsToTheResult) {
    engine::Random::InitState(11);
    engine::Application app;
    MatchDriver driver(app, true);
    ASSERT_TRUE(driver.StartGame());
    driver.SetPilot(false);
    ASSERT_TRUE(driver.StepUntil([] { return TutorialManager::CurrentStep() == Step::Move; }, 1200));
    EXPECT_TRUE(TutorialManager::OnTutorial);

    for (const StepPlay& play : kPlays) {
        SCOPED_TRACE(static_cast<int>(play.step));
        ASSERT_EQ(TutorialManager::CurrentStep(), play.step);
        driver.Step();
        std::string before = Progress();
        int swaps = BattleManager::I()->PlayerInfo->CurrentCharacterIndex;
        // On another control, under a frame: held and dragged, it reaches nothing.
        engine::Vector2 beside = ControlCentre(play.other);
        driver.PointerDown(beside);
        bool untouched = true;
        for (int i = 0; i < 30; ++i) {
            if (i == 1) driver.PointerMove(beside + engine::Vector2{60, 0});
            driver.Step();
            untouched = untouched && ControlsUntouched();
        }
        driver.PointerUp(beside);
        driver.Step();
        EXPECT_TRUE(untouched);
        EXPECT_EQ(BattleManager::I()->PlayerInfo->CurrentCharacterIndex, swaps);
        EXPECT_EQ(TutorialManager::CurrentStep(), play.step);
        EXPECT_EQ(Progress(), before) << "a press beside the hole reached the controls";
        ASSERT_TRUE(Play(driver, play)) << "the step never ended";
    }
    EXPECT_EQ(TutorialManager::CurrentStep(), Step::None);
    // The fighters on the field stand still under "DONE TUTORIAL!": the partner that came in, not the first fighter.
    for (int i = 0; i < 30; ++i) driver.Step();
    BattleManager* battle = BattleManager::I();
    EXPECT_EQ(battle->PlayerInfo->CurrentCharacterIndex, 1);
    EXPECT_EQ(battle->PlayerInfo->CurrentCharacter()->stateID(), StateID::NullStateID);
    EXPECT_EQ(battle->NPCInfo->CurrentCharacter()->stateID(), StateID::NullStateID);

    ASSERT_TRUE(driver.CloseTutorialMessage(120));
    driver.SetPilot(true);
    driver.DecideWinner(true);
    ASSERT_TRUE(driver.PlayToResult(60 * 60)) << "after " << driver.Frames() << " frames";
    EXPECT_FALSE(TutorialManager::OnTutorial);
    const auto& errors = driver.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
