#pragma once
// Every clip the game names, synthesised and written as 16-bit mono WAV below an assets folder
// (Sounds/Menu, Sounds/Music, Sounds/Fighter), one file per sound name.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace SoundSynth {

struct Clip {
    std::string path;  // resource path without extension, e.g. "Sounds/Menu/CLICK"
    std::vector<std::int16_t> samples;
};

// The whole set in vocabulary order; a name without a recipe is reported in missing.
std::vector<Clip> SynthesiseAll(std::vector<std::string>& missing);
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate);
// Writes <root>/<path>.wav for each clip. False with the reason on the first failure.
bool WriteAll(const std::filesystem::path& root, const std::vector<Clip>& clips, std::string& error);

}  // namespace SoundSynth
