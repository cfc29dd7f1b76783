#pragma once
// Raw samples from one format, channel count and rate to another, through SDL's converter.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct SampleFormat {
    std::uint16_t format;  // an SDL audio format (AUDIO_S16SYS, ...)
    int channels;
    int frequency;
};

// Nullopt when SDL cannot convert between the two.
std::optional<std::vector<std::uint8_t>> ConvertSamples(const void* bytes, std::size_t length, SampleFormat from,
                                                        SampleFormat to);

}  // namespace engine
