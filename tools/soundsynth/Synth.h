#pragma once
// Sound building blocks of the synthesiser: oscillators and filtered noise with a glide and an envelope,
// mixed into a mono float buffer. Noise comes from a seeded generator, so a sound is the same every build.

#include <cstdint>
#include <vector>

namespace SoundSynth {

inline constexpr int kRate = 22050;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One voice: a wave gliding from startHz to endHz (for noise: the low-pass cut-off), placed at `at` seconds.
struct Layer {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float at = 0;
    float length = 0.1f;
    float gain = 0.5f;
    float attack = 0.005f;
    float decay = 0;  // time constant of the exponential fall; 0 holds the level
    bool held = false;  // no fade at its end: a loop's voice that meets its own start
};

// Small deterministic generator (64-bit LCG), one per sound.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    float Next();  // -1 to 1

private:
    std::uint64_t state_;
};

int Frames(float seconds);
// Adds the layer into the buffer, which grows to hold it. With wrap, what runs past the end of a buffer of
// fixed length continues at its start (a seamless loop).
void Render(Buffer& out, const Layer& layer, Noise& noise, bool wrap = false);
// Scales so the loudest sample reaches peak (a silent buffer stays silent).
void Normalise(Buffer& buffer, float peak);
std::vector<std::int16_t> ToPcm16(const Buffer& buffer);
// MIDI note number to frequency (69 = 440 Hz).
float NoteHz(int note);

}  // namespace SoundSynth
