#pragma once
// A sound: interleaved 16-bit samples at the clip's own rate and channel count, read from WAV (a file through
// Resources::Load<AudioClip>("Sounds/x") -> assets/Sounds/x.wav, or bytes in memory) or made from samples.

#include "engine/resources/Resources.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;

    // Samples beyond the last whole frame are dropped.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    // Null, logged, when the bytes are not a WAV that SDL can read.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const void* bytes, std::size_t size);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames: samples per channel.
    int samples() const { return static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_)); }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<std::int16_t>& data() const { return samples_; }

    // The clip as heard at a pitch (clamped to [kMinPitch, kMaxPitch]): this clip at 1, otherwise a resampled
    // copy made once per pitch and kept with this clip.
    const AudioClip& AtPitch(float pitch) const;
    // Linear interpolation: a pitch of 2 halves the frames, 0.5 doubles them.
    static std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& samples, int channels, float pitch);

private:
    friend class AudioDevice;
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int frequency_;
    mutable std::map<int, std::unique_ptr<AudioClip>> pitched_;  // by pitch in thousandths
    mutable std::shared_ptr<void> deviceChunk_;                 // the mixer's copy, made on first play
};

template <>
struct AssetLoader<AudioClip> {
    static constexpr const char* kExtension = ".wav";
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string_view path);
};

}  // namespace engine
