/*
 * Copies the samples into a buffer with room for SDL to convert them in place, then trims it to
 * the result.
 */
#include "engine/audio/SampleConvert.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {

std::optional<std::vector<std::uint8_t>> ConvertSamples(const void* bytes, std::size_t length, SampleFormat from,
                                                        SampleFormat to) {
    // Keeps the length well within the int that SDL takes.
    if (length > static_cast<std::size_t>(INT_MAX / 8)) return std::nullopt;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, from.format, static_cast<Uint8>(from.channels), from.frequency, to.format,
                                  static_cast<Uint8>(to.channels), to.frequency);
    if (built < 0) return std::nullopt;
    // The conversion may need more room than its input: 1000 bytes with a len_mult of 4 get 4000.
    std::vector<std::uint8_t> out(length * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    if (length > 0) std::memcpy(out.data(), bytes, length);
    // Zero means no conversion is needed, so the plain copy is the result.
    if (built == 0) {
        out.resize(length);
        return out;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    return out;
}

}  // namespace engine
