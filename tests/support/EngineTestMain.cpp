#include "engine/core/AppIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// The engine's and framework's tests run a small application of their own, with a few buttons and layers.
engine::AppIdentity TestApplication() {
    engine::AppIdentity id;
    id.organisation = "EngineTests";
    id.application = "TestApp";
    id.dataDirVariable = "ENGINE_TEST_DATA_DIR";
    id.assetDirVariable = "ENGINE_TEST_ASSET_DIR";
    id.deviceKeyLabel = "engine-tests.device-identifier";
    id.buttonNames = {"ATK", "KI", "TELEPORT", "ULTIMATE", "ASSIST-ULTIMATE", "BLOCK", "CHARGE", "SCREEN_TAB"};
    using engine::KeyCode;
    id.buttonKeys = {{KeyCode::J, "ATK"},       {KeyCode::K, "KI"},       {KeyCode::L, "BLOCK"},
                     {KeyCode::I, "CHARGE"},    {KeyCode::U, "ULTIMATE"}, {KeyCode::O, "ASSIST-ULTIMATE"},
                     {KeyCode::Space, "TELEPORT"}, {KeyCode::Tab, "SCREEN_TAB"}};
    id.layerNames.resize(8);
    for (const char* layer : {"PLAYER", "NPC", "MAP", "WALL", "SKILL", "EFFECT", "GROUND"}) id.layerNames.emplace_back(layer);
    return id;
}
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AppIdentity::Install(TestApplication());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
