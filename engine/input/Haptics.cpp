/*
 * Keeps one process-wide SDL haptic device and plays rumble pulses on it. Pulses are felt only
 * between a successful Open and the next Close, and Open may be called again after that. The
 * request counter runs on regardless of either.
 */
#include "engine/input/Haptics.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>

namespace engine {
namespace {
constexpr float kLightStrength = 0.35f;
constexpr int kLightMilliseconds = 20;

SDL_Haptic* gDevice = nullptr;
std::uint64_t gRequests = 0;
}  // namespace

bool Haptics::Open() {
    if (gDevice) return true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    for (int i = 0; i < SDL_NumHaptics() && !gDevice; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // SDL_HapticRumblePlay needs a device whose rumble was initialised, so a device is kept
        // only once that has worked; otherwise it is closed and the next index is tried.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            gDevice = device;
        else
            SDL_HapticClose(device);
    }
    if (!gDevice) {
        // Balances the SDL_InitSubSystem above, which SDL counts by reference.
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        return false;
    }
    Log::Info("Haptic device: {}", SDL_HapticName(SDL_HapticIndex(gDevice)));
    return true;
}

void Haptics::Close() {
    if (!gDevice) return;
    SDL_HapticClose(gDevice);
    gDevice = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::available() { return gDevice != nullptr; }

void Haptics::LightImpact() { Pulse(kLightStrength, kLightMilliseconds); }

void Haptics::Pulse(float strength, int milliseconds) {
    ++gRequests;
    if (gDevice && milliseconds > 0) SDL_HapticRumblePlay(gDevice, Mathf::Clamp01(strength), static_cast<Uint32>(milliseconds));
}

std::uint64_t Haptics::pulsesRequested() { return gRequests; }

}  // namespace engine
