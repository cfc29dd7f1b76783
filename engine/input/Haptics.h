#pragma once
// Short rumble pulses through SDL's haptic API on the first device that can rumble; without one (desktops,
// headless runs) a pulse does nothing. Requests are counted either way, so tests can see them.

#include <cstdint>

namespace engine {

class Haptics {
public:
    // Opens the first device with rumble; false when there is none.
    static bool Open();
    static void Close();
    static bool available();

    // The light tap of a hit or a switch turned on.
    static void LightImpact();
    static void Pulse(float strength, int milliseconds);
    static std::uint64_t pulsesRequested();
};

}  // namespace engine
