#pragma once
// The fighter pictures of the battle screens and menus: a head-and-shoulders avatar and a full-body picture
// per fighter record, made once and kept as UI textures.

#include "engine/ui/Image.h"

struct ConfigFighterRecord;

namespace FighterPortraits {

engine::ui::UiSprite Avatar(const ConfigFighterRecord& record);
engine::ui::UiSprite AvatarFull(const ConfigFighterRecord& record);

}  // namespace FighterPortraits
