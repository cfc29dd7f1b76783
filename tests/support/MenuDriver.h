#pragma once
// The real game's menus, headless, as a player goes through them: a returning player in a private data
// folder, taps at the centre of a named element, waits for screens, restarts in the same folder, and
// pictures of what is shown. Anything logged at error level fails the test that owns the driver.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "game/GameEnums.h"
#include "game/ReturningPlayer.h"
#include "support/GameEnvironment.h"

#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ScriptedInputSource;
}

namespace testsupport {

class MenuDriver {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kWaitFrames = 600;

    explicit MenuDriver(const ReturningPlayer& player = {});
    ~MenuDriver();
    MenuDriver(const MenuDriver&) = delete;
    MenuDriver& operator=(const MenuDriver&) = delete;

    // The first time service answers with this time, from the next start on (else none ever answers).
    void UseNetworkTime(std::int64_t unixSeconds);
    // Starts the game and waits for the main menu; false when it never came.
    bool Start();
    // Stops the game as a player closing it does (nothing is saved but what the game saved), then starts it
    // again on the same data folder; false when the main menu did not come back.
    bool Restart();

    // Taps the element `path` of an open menu: the menu's identifier, then the element's name, which is
    // looked up anywhere inside it ("MainMenu/StartButton", "Popup/SettingPopup/BackButton"). A pointer down
    // and up at its centre over two frames; false (with a test failure) when it is not shown.
    bool Tap(std::string_view path);
    // The element of an open menu named as for Tap, shown or not; null when there is none.
    engine::GameObject* Find(std::string_view path) const;
    // PLAY on the main menu, `mode` on the game modes, then NEXT; false (with a test failure) at the step that
    // failed.
    bool ChooseMode(GameMode mode);
    // The back key, pressed and released.
    void Back();
    // Ticks until the menu is open; false when it did not open.
    bool WaitOpen(const std::string& id, int maxFrames = kWaitFrames);
    void Tick(int frames = 1);
    // Game time passes in quarter-second frames, for the game's minute-long waits.
    void TickSeconds(float seconds);
    // Written for people to look at, into the test's temporary folder.
    bool Screenshot(const std::string& file);

    engine::Application& App();
    // The keys and pointers the game reads, for a test that plays a fight itself.
    engine::ScriptedInputSource& Input();
    const std::vector<std::string>& Errors() const { return errors_; }
    // Forgets the errors a test caused on purpose.
    void ClearErrors() { errors_.clear(); }

private:
    struct Run;
    void Launch();
    void Stop();

    GameEnvironment environment_{"kiclash-menus-"};
    std::unique_ptr<Run> run_;
    std::optional<std::int64_t> networkTime_;
    engine::Log::ListenerHandle listener_;
    std::vector<std::string> errors_;
};

}  // namespace testsupport
