#include "engine/core/AppIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {
// The engine's and framework's tests run a small application of their own, with a few buttons and layers.
engine::AppIdentity TestApplication() {
    using engine::KeyCode;
    engine::AppIdentity id;
    id.application = "EngineTests";
    id.dataDirVariable = "ENGINE_TEST_DATA_DIR";
    const std::pair<const char*, KeyCode> buttons[] = {
        {"ATK", KeyCode::J},   {"KI", KeyCode::K},     {"TELEPORT", KeyCode::Space}, {"ULTIMATE", KeyCode::U},
        {"ASSIST-ULTIMATE", KeyCode::O}, {"BLOCK", KeyCode::L}, {"CHARGE", KeyCode::I}, {"SCREEN_TAB", KeyCode::Tab}};
    for (const auto& [name, key] : buttons) {
        id.buttonNames.emplace_back(name);
        id.buttonKeys.push_back({key, name});
    }
    // The physics tests name their layers.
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
