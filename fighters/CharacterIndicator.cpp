/*
 * Follow picks the target and switches the object on, and Update then places it every frame, with
 * x from the shadow bone and the rest from the fighter itself.
 */
#include "fighters/CharacterIndicator.h"

#include "engine/core/GameObject.h"
#include "framework/Extensions.h"

void CharacterIndicator::Follow(engine::GameObject* character) {
    mCharacter = character;
    mShadow = character ? Corvane::ExtensionMethods::FindDeepChild(character->transform(), "SHADOW") : nullptr;
    // Done for a null target too; the next Update then switches the object off again.
    gameObject()->SetActive(true);
}

void CharacterIndicator::Update() {
    if (!mCharacter) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Vector3 at = mCharacter->transform()->position();
    // Without its shadow bone the fighter's own x stands in.
    if (mShadow) at.x = mShadow->position().x;
    transform()->SetPosition(at + offset);
}
