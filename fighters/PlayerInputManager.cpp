/*
 * Copies the touch controls into the input record on each update, but only for the fighter in
 * play. Without controls or focus the record is reset, so a press cannot linger on a fighter that
 * has been switched out.
 */
#include "fighters/PlayerInputManager.h"

#include "engine/input/TouchControls.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/FighterBattle.h"

#include <cmath>

bool PlayerInputManager::IsFocus() const {
    BattleInformation* side = FighterBattle::Current().PlayerSide();
    BaseCharacter* active = side ? side->CurrentCharacter() : nullptr;
    // Compares the record itself, so a benched partner's own record fails the test.
    return active && active->inputCtr.get() == this;
}

void PlayerInputManager::UpdateInput() {
    engine::TouchControls* controls = engine::TouchControls::Current();
    if (!controls || !IsFocus()) {
        ResetInput();
        return;
    }
    float x = controls->GetAxis("Horizontal"), y = controls->GetAxis("Vertical");
    // Scaled to length 1, so a half-pushed stick counts fully: (0.3, 0.4) has length 0.5 and
    // becomes (0.6, 0.8). A centred stick stays at zero and avoids the division.
    float length = std::sqrt(x * x + y * y);
    moveX = length > 0 ? x / length : 0;
    moveY = length > 0 ? y / length : 0;
    attack = controls->GetButtonDown("ATK");
    ki = controls->GetButtonDown("KI");
    teleport = controls->GetButtonDown("TELEPORT");
    ultimate = controls->GetButtonDown("ULTIMATE");
    assist_ultimate = controls->GetButtonDown("ASSIST-ULTIMATE");
    blockPress = controls->GetButtonDown("BLOCK");
    blockHold = controls->GetButton("BLOCK");
    charge = controls->GetButton("CHARGE");
    screenTab = controls->GetButtonDown("SCREEN_TAB");
}
