#pragma once
// What the game asks of the device: its data folder, identifier, version, screen density, links.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Platform {
public:
    static constexpr float kDefaultDpi = 96.0f;

    // The persistent data folder, without a trailing separator; created when missing.
    // The application's data-folder variable (AppIdentity) overrides the platform's own folder.
    static std::string PersistentDataPath();
    // Hex HMAC-SHA256 of the machine identifier under an application string, or a random one kept in the
    // data folder. Never log it.
    static std::string DeviceUniqueIdentifier();
    static std::string Version();
    static std::string DeviceModel();

    static float ScreenDpi();
    static void SetScreenDpi(float dpi);

    // Only http, https and mailto addresses, handed to the desktop's opener without a shell.
    static bool IsOpenableUrl(std::string_view url);
    static bool OpenURL(std::string_view url);
    // Tests and headless runs replace the opener.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // The identifier's source, replaceable for tests.
    static void SetMachineIdPath(std::string path);
};

}  // namespace engine
