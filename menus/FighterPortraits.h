#pragma once
// The fighter pictures of the battle screens and menus: a head-and-shoulders avatar and a full-body picture
// per fighter record, drawn once from the fighter's own skeleton and kept as UI textures.

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

struct ConfigFighterRecord;

namespace FighterPortraits {

// Logical sizes in pixels; the textures hold twice as many for sharp edges when scaled up.
inline constexpr engine::Vector2 kAvatarSize{128, 128};
inline constexpr engine::Vector2 kFullSize{240, 400};

// Made on first use and kept under "Portrait/Avatar/<id>" and "Portrait/Full/<id>"; a disc in the card
// colour when the fighter's skeleton does not load.
engine::ui::UiSprite Avatar(const ConfigFighterRecord& record);
engine::ui::UiSprite AvatarFull(const ConfigFighterRecord& record);
// The full picture of the fighter table's id into the image; false (image untouched) for an unknown id.
bool ShowAvatarFull(engine::ui::Image* image, int id);
// Where the neck sits in the full-body picture, as fractions of its size: the point a small slot centres.
engine::Vector2 FullPivot(const ConfigFighterRecord& record);

}  // namespace FighterPortraits
