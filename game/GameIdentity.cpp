/*
 * Describes the game to the engine as a single value: names, data folders, buttons with their
 * keys, and layers. It is built afresh on each call, and installing it passes that value on.
 */
#include "game/GameIdentity.h"

using engine::KeyCode;

engine::AppIdentity GameIdentity() {
    engine::AppIdentity id;
    id.organisation = "Corvane";
    id.application = "KiClash";
    id.fallbackDataDir = "./kiclash-data";
    id.dataDirVariable = "KICLASH_DATA_DIR";
    id.assetDirVariable = "KICLASH_ASSET_DIR";
    // Changing it changes every device identifier, and with it the key of every save.
    id.deviceKeyLabel = "kiclash.device-identifier.v1";
    id.buttonNames = {"ATK", "KI", "TELEPORT", "ULTIMATE", "ASSIST-ULTIMATE", "BLOCK", "CHARGE", "SCREEN_TAB"};
    // Also written in README.md, "Keys".
    id.buttonKeys = {{KeyCode::J, "ATK"},       {KeyCode::K, "KI"},       {KeyCode::L, "BLOCK"},
                     {KeyCode::I, "CHARGE"},    {KeyCode::U, "ULTIMATE"}, {KeyCode::O, "ASSIST-ULTIMATE"},
                     {KeyCode::Space, "TELEPORT"}, {KeyCode::Tab, "SCREEN_TAB"}};
    // The built-in layers are brought to exactly eight entries first, so the game's own start at
    // index 8: PLAYER is 8 and GROUND is 14. Inserting a name in the middle would shift those
    // after it.
    id.layerNames = engine::AppIdentity::BuiltInLayers();
    id.layerNames.resize(8);
    for (const char* layer : {"PLAYER", "NPC", "MAP", "WALL", "SKILL", "EFFECT", "GROUND"}) id.layerNames.emplace_back(layer);
    return id;
}

void InstallGameIdentity() { engine::AppIdentity::Install(GameIdentity()); }
