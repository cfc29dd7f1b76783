#pragma once
// What each named sound is made of: layered voices for the menu and fighter sounds, and short looping
// patterns (bass, melody, drums) for the music tracks.

#include "tools/soundsynth/Synth.h"

#include <optional>
#include <string_view>

namespace SoundSynth {

// Nullopt for a name without a recipe.
std::optional<Buffer> MenuSound(std::string_view name);
std::optional<Buffer> FighterSound(std::string_view name);
std::optional<Buffer> MusicTrack(std::string_view name);

}  // namespace SoundSynth
