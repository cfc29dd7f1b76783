#include "game/GlobalInfo.h"

#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"

void GlobalInfo::Awake() {
    PlayerMask = engine::LayerMask::NameToLayer("PLAYER");
    NPCMask = engine::LayerMask::NameToLayer("NPC");
    IgnoreRaycastMask = engine::LayerMask::NameToLayer("Ignore Raycast");
    if (auto story = engine::Resources::Load<ConfigStoryMode>(ConfigStoryModePath)) _ConfigStoryMode = story;
    _ConfigStoryMode->SetID();
}
