#include "menus/FighterPortraits.h"

#include "engine/render/TextureFactory.h"
#include "engine/ui/UiTextures.h"
#include "game/ConfigFighter.h"

#include <string>

namespace FighterPortraits {

namespace {

// A disc in the fighter's card colour until the pictures are drawn from the fighters themselves.
engine::ui::UiSprite Disc(const ConfigFighterRecord& record, const char* kind, int size) {
    std::string name = std::string("Portrait/") + kind + "/" + std::to_string(record.id);
    if (!engine::ui::UiTextures::IsRegistered(name))
        engine::ui::UiTextures::Register(name, engine::TextureFactory::Circle(size, record.BackgroundColor, 0.1f));
    engine::ui::UiSprite sprite;
    sprite.texture = name;
    sprite.size = {static_cast<float>(size), static_cast<float>(size)};
    return sprite;
}

}  // namespace

engine::ui::UiSprite Avatar(const ConfigFighterRecord& record) { return Disc(record, "Avatar", 128); }
engine::ui::UiSprite AvatarFull(const ConfigFighterRecord& record) { return Disc(record, "Full", 256); }

}  // namespace FighterPortraits
