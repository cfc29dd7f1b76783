/*
 * Hides the portrait in Init, so SetCharacter must run after it, and reveals it only when the
 * fighter table has a record for the id.
 */
#include "menus/FighterMessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "menus/FighterPortraits.h"

void FighterMessagePopup::Init(const Corvane::UI::UIParams& initParams) {
    MessagePopup::Init(initParams);
    if (CharacterIcon) CharacterIcon->gameObject()->SetActive(false);
}

void FighterMessagePopup::SetCharacter(int id) {
    if (CharacterIcon && FighterPortraits::ShowAvatarFull(CharacterIcon.get(), id)) CharacterIcon->gameObject()->SetActive(true);
}
