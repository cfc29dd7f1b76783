// Writes every sound of the game as a WAV file below the given assets folder.
//   kiclash_soundsynth <assets folder>

#include "tools/soundsynth/SoundSet.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> missing;
    auto clips = SoundSynth::SynthesiseAll(missing);
    for (const auto& path : missing) std::fprintf(stderr, "no recipe for %s\n", path.c_str());
    std::string error;
    if (!SoundSynth::WriteAll(argv[1], clips, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return missing.empty() ? 0 : 1;
}
