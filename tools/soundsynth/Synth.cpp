/*
 * Renders voices sample by sample and adds them into a shared float buffer, so several calls build
 * up a mix. Each sample passes from the oscillator through the low-pass, for noise alone, and then
 * through gain and envelope. Values may exceed 1 while mixing, so Normalise should run after the
 * last Render and before ToPcm16, which clips.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Short fade at the end of every layer so no voice stops with a click.
constexpr float kTailSeconds = 0.004f;

// Phase counts cycles, not radians, and its fraction picks the point in the wave. Noise ignores
// the phase and advances the generator by one value per sample.
float Oscillator(Wave wave, double phase, Noise& noise) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Square: return p < 0.5 ? 0.7f : -0.7f;
        case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.8f;
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

float Envelope(const Layer& layer, float t) {
    float level = layer.attack > 0 ? std::min(1.0f, t / layer.attack) : 1.0f;
    if (layer.decay > 0) level *= std::exp(-t / layer.decay);
    float left = layer.length - t;
    // Over the last 4 ms the level falls linearly to zero, on top of any decay. Held voices skip
    // this so that a loop keeps its level across the join.
    if (!layer.held && left < kTailSeconds) level *= std::max(0.0f, left / kTailSeconds);
    return level;
}

}  // namespace

float Noise::Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Takes the high bits because the low bits of such a generator repeat after short periods. A
    // float holds 24 bits exactly, so 0 maps to -1 and 16777215 to 1.
    auto top = static_cast<std::uint32_t>(state_ >> 40);  // 24 bits
    return static_cast<float>(top) / 8388607.5f - 1.0f;
}

int Frames(float seconds) { return static_cast<int>(std::nearbyint(seconds * kRate)); }

void Render(Buffer& out, const Layer& layer, Noise& noise, bool wrap) {
    int start = Frames(layer.at);
    int count = Frames(layer.length);
    if (!wrap && out.size() < static_cast<std::size_t>(start + count)) out.resize(static_cast<std::size_t>(start + count));
    // An empty buffer can remain here when wrapping, and the modulo below would then divide by
    // zero.
    if (out.empty()) return;
    double phase = 0;
    float lowpassed = 0;
    // The glide is geometric, so pitch moves evenly by ear: 300 to 2400 Hz passes about 849 Hz
    // halfway. startHz must not be zero.
    double ratio = layer.endHz / layer.startHz;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        double hz = layer.startHz * std::pow(ratio, static_cast<double>(i) / std::max(1, count));
        float sample = Oscillator(layer.wave, phase, noise);
        if (layer.wave == Wave::Noise) {
            // One-pole low-pass: the "frequency" of noise is its brightness.
            auto k = static_cast<float>(1 - std::exp(-kTwoPi * hz / kRate));
            lowpassed += k * (sample - lowpassed);
            sample = lowpassed;
        }
        // Adding up the phase keeps the wave continuous while the frequency changes.
        phase += hz / kRate;
        auto at = static_cast<std::size_t>(start + i);
        if (wrap) at %= out.size();
        out[at] += sample * layer.gain * Envelope(layer, t);
    }
}

void Normalise(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // Avoids dividing by zero for a silent or empty buffer.
    if (loudest <= 0) return;
    float k = peak / loudest;
    for (float& s : buffer) s *= k;
}

std::vector<std::int16_t> ToPcm16(const Buffer& buffer) {
    std::vector<std::int16_t> pcm(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::nearbyint(std::clamp(buffer[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

// Twelve semitones double the frequency, so note 57 is 220 Hz.
float NoteHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

}  // namespace SoundSynth
