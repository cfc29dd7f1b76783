#include "menus/FighterMessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigFighter.h"
#include "menus/FighterPortraits.h"

void FighterMessagePopup::Init(const Corvane::UI::UIParams& initParams) {
    MessagePopup::Init(initParams);
    if (CharacterIcon) CharacterIcon->gameObject()->SetActive(false);
}

void FighterMessagePopup::SetCharacter(int id) {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* record = table ? table->GetRecord(id) : nullptr;
    if (!record || !CharacterIcon) return;
    CharacterIcon->sprite = FighterPortraits::AvatarFull(*record);
    CharacterIcon->gameObject()->SetActive(true);
}
