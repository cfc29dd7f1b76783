/*
 * Builds clips from WAV bytes or raw samples and derives pitched copies of them. Load passes a
 * file's bytes to FromWav, which decodes them with SDL, converts them to 16-bit and constructs the
 * clip. AtPitch resamples on demand and keeps the copy at the same frequency, so fewer frames
 * sound shorter and higher.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SampleConvert.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr float kPitchKeyScale = 1000;

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {
    // With 2 channels, 7 samples are cut to 6; the other methods rely on whole frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const void* bytes, std::size_t size) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = bytes && size ? SDL_RWFromConstMem(bytes, static_cast<int>(size)) : nullptr;
    // The 1 makes SDL close rw itself, whether or not the load succeeds.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        Log::Error("Sound unreadable: {}", name);
        return nullptr;
    }
    // Kept as 16-bit samples at the file's own rate and channel count.
    auto converted = ConvertSamples(buffer, length, {wav.format, wav.channels, wav.freq},
                                    {AUDIO_S16SYS, wav.channels, wav.freq});
    // The converted samples are a separate buffer, so SDL's can go before the result is checked,
    // on both paths.
    SDL_FreeWAV(buffer);
    if (!converted) {
        Log::Error("Sound format unsupported: {}", name);
        return nullptr;
    }
    std::vector<std::int16_t> samples(converted->size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted->data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), wav.channels, wav.freq);
}

const AudioClip& AudioClip::AtPitch(float pitch) const {
    // Rounding lets close pitches share a copy: 1.2504 gives key 1250, and 1.0004 gives 1000,
    // which is this clip itself.
    int key = Mathf::RoundToInt(std::clamp(pitch, kMinPitch, kMaxPitch) * kPitchKeyScale);
    if (key == static_cast<int>(kPitchKeyScale)) return *this;
    // The map owns the copies and drops none, so a returned reference lasts as long as this clip.
    auto& copy = pitched_[key];
    if (!copy) {
        float exact = static_cast<float>(key) / kPitchKeyScale;
        copy = std::make_unique<AudioClip>(name_, Resample(samples_, channels_, exact), channels_, frequency_);
    }
    return *copy;
}

std::vector<std::int16_t> AudioClip::Resample(const std::vector<std::int16_t>& in, int channels, float pitch) {
    channels = std::max(1, channels);
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    auto frames = static_cast<int>(in.size() / static_cast<std::size_t>(channels));
    if (frames == 0) return {};
    // 100 frames at pitch 2 become 50; at least one frame is kept however short the input.
    int outFrames = std::max(1, Mathf::RoundToInt(static_cast<double>(frames) / pitch));
    std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames) * static_cast<std::size_t>(channels));
    for (int i = 0; i < outFrames; ++i) {
        // At pitch 1.5, output frame 3 reads position 4.5, halfway between input frames 4 and 5.
        // Near the end both neighbours are held at the last frame.
        double at = static_cast<double>(i) * pitch;
        int a = std::min(static_cast<int>(at), frames - 1);
        int b = std::min(a + 1, frames - 1);
        double k = std::min(1.0, at - a);
        for (int c = 0; c < channels; ++c) {
            double s0 = in[static_cast<std::size_t>(a * channels + c)];
            double s1 = in[static_cast<std::size_t>(b * channels + c)];
            out[static_cast<std::size_t>(i * channels + c)] = static_cast<std::int16_t>(std::nearbyint(s0 + (s1 - s0) * k));
        }
    }
    return out;
}

std::shared_ptr<AudioClip> AssetLoader<AudioClip>::Load(const std::filesystem::path& file, std::string_view path) {
    auto bytes = Resources::ReadText(file);
    if (!bytes) return nullptr;
    return AudioClip::FromWav(std::string(path), bytes->data(), bytes->size());
}

}  // namespace engine
