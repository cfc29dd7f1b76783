/*
 * Drives simulated buttons and the stick and checks what arrives in a fighter's Controller record.
 * Two tests pause the fighter and call UpdateInput by hand after each Tick, so they see one
 * reading per frame without the fighter acting on it. The last one leaves the fighters running and
 * checks that a partner called in as assist, and the computer, get nothing from the controls.
 */
#include "TeamFixture.h"

#include "fighters/PlayerInputManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace teamtest {
namespace {

// The flag a button sets; `pressFlag` for BLOCK's press.
bool Flag(const Controller& in, std::string_view button, bool pressFlag = false) {
    // A name not listed here falls through to screenTab, so a new button needs its own line or it
    // is silently read as SCREEN_TAB.
    if (button == "ATK") return in.attack;
    if (button == "KI") return in.ki;
    if (button == "TELEPORT") return in.teleport;
    if (button == "ULTIMATE") return in.ultimate;
    if (button == "ASSIST-ULTIMATE") return in.assist_ultimate;
    if (button == "BLOCK") return pressFlag ? in.blockPress : in.blockHold;
    if (button == "CHARGE") return in.charge;
    return in.screenTab;
}

bool AnyInput(const Controller& in) {
    // The axes are compared with exactly 0, so even the slightest movement counts as input.
    return in.moveX != 0 || in.moveY != 0 || in.attack || in.charge || in.blockPress || in.blockHold || in.ki ||
           in.teleport || in.ultimate || in.assist_ultimate || in.screenTab;
}

TEST_F(TeamTest, ButtonsActOncePerPressBlockAndChargeWhileHeld) {
    struct Case {
        std::string_view button;
        bool pressFlag;  // BLOCK's press flag rather than its hold flag
        bool whileHeld;
    };
    // BLOCK has two rows because one button feeds two flags: blockPress lasts a single frame,
    // blockHold as long as the button is down.
    const std::vector<Case> cases = {
        {"ATK", false, false},      {"KI", false, false},    {"TELEPORT", false, false}, {"ULTIMATE", false, false},
        {"ASSIST-ULTIMATE", false, false}, {"SCREEN_TAB", false, false}, {"BLOCK", true, false},
        {"BLOCK", false, true},     {"CHARGE", false, true},
    };
    Start();
    // Paused, the fighter neither reads nor acts; the test fills its record by hand.
    player->OnPause();
    Controller& in = *player->inputCtr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.pressFlag ? " press" : ""));
        Hold(c.button);
        Tick();
        in.UpdateInput();
        EXPECT_TRUE(Flag(in, c.button, c.pressFlag)) << "the frame it went down";
        // A second frame with the button still down separates flags that fire once from those that
        // follow the button.
        Tick();
        in.UpdateInput();
        EXPECT_EQ(Flag(in, c.button, c.pressFlag), c.whileHeld) << "held on";
        Release(c.button);
        Tick();
        in.UpdateInput();
        EXPECT_FALSE(Flag(in, c.button, c.pressFlag)) << "released";
    }
}

TEST_F(TeamTest, StickGivesADirectionOnly) {
    struct Case {
        engine::Vector2 stick, direction;
    };
    // Each part of a unit diagonal, about 0.707: the stick at (0.3, 0.3) has length 0.424, and 0.3
    // / 0.424 gives this value.
    const float d = std::sqrt(0.5f);
    // Strength is dropped, so a slight -0.1 becomes a full -1, while a centred stick stays at
    // zero.
    const std::vector<Case> cases = {
        {{0.5f, 0}, {1, 0}},
        {{1, 0}, {1, 0}},
        {{-0.1f, 0}, {-1, 0}},
        {{0.3f, 0.3f}, {d, d}},
        {{0, 0}, {0, 0}},
    };
    Start();
    player->OnPause();
    Controller& in = *player->inputCtr;
    for (const auto& c : cases) {
        Stick(c.stick);
        Tick();
        in.UpdateInput();
        EXPECT_NEAR(in.moveX, c.direction.x, 1e-4) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(in.moveY, c.direction.y, 1e-4) << c.stick.x << "," << c.stick.y;
    }
}

TEST_F(TeamTest, OnlyThePlayersActiveFighterReadsTheControls) {
    BaseCharacter* partner = StartWithAssistCalled();
    ASSERT_EQ(partner->currentState, partner->jumpInState);
    // The cast is unchecked and holds only because fighters on the player's side carry a
    // PlayerInputManager.
    auto& partnerInput = static_cast<PlayerInputManager&>(*partner->inputCtr);
    EXPECT_FALSE(partnerInput.IsFocus());
    EXPECT_TRUE(static_cast<PlayerInputManager&>(*player->inputCtr).IsFocus());
    // While the partner assists, everything pressed reaches the active fighter only.
    Stick({1, 0});
    Hold("BLOCK");
    Hold("CHARGE");
    Tick();
    EXPECT_TRUE(player->inputCtr->blockHold);
    EXPECT_GT(player->inputCtr->moveX, 0);
    for (int frame = 0; frame < 30; ++frame) {
        // Tapped anew in each frame, while the stick, BLOCK and CHARGE stay held from before the
        // loop, so both kinds of input could leak to the partner.
        Tap("SCREEN_TAB");
        Tap("ATK");
        Tick();
        EXPECT_FALSE(AnyInput(partnerInput)) << frame;
    }
    EXPECT_FALSE(AnyInput(*npc->inputCtr)) << "the computer's record is its AI's alone";
}

}  // namespace
}  // namespace teamtest
