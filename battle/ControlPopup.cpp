/*
 * Routes a BackButton click and the safe choice alike through Pop, so closing the help either way
 * plays the back sound.
 */
#include "battle/ControlPopup.h"

#include "engine/ui/Button.h"
#include "game/AudioManager.h"

void ControlPopup::Init(const Corvane::UI::UIParams&) {
    if (BackButton) backClicked_ = BackButton->onClick_.Subscribe([this] { Pop(); });
}

void ControlPopup::Pop() {
    BaseUIMenu::Pop();
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
}

void ControlPopup::HandleSafeChoice() {
    if (BackButton) BackButton->onClick_.Invoke();
}
