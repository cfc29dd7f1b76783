#pragma once
// What the engine knows of the application it runs, handed over once at start-up before the first frame: the
// engine itself names no game. Until then it runs under a neutral identity with only the built-in layers.

#include "engine/input/KeyboardMap.h"

#include <string>
#include <vector>

namespace engine {

struct AppIdentity {
    std::string organisation = "Engine";  // the platform's data folder is <organisation>/<application>
    std::string application = "App";
    std::string fallbackDataDir = "./app-data";  // when the platform has no data folder
    std::string dataDirVariable;   // environment variable that puts the data folder elsewhere; empty: none
    std::string assetDirVariable;  // the same for the content folder
    std::string deviceKeyLabel = "engine.device-identifier";  // keys the device identifier's hash
    std::vector<std::string> buttonNames;  // the touch controls' buttons
    std::vector<ButtonKey> buttonKeys;     // desktop keys that hold them
    std::vector<std::string> layerNames = BuiltInLayers();  // by number, at most 32; "" for an unused number

    static std::vector<std::string> BuiltInLayers() {
        return {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    }

    static void Install(AppIdentity identity);
    static const AppIdentity& Current();
};

}  // namespace engine
