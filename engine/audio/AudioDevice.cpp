/*
 * Plays clips on mixer channels and hands out voices that go stale once their channel is reused.
 * Play gets the clip's converted chunk, starts it on a free channel and stamps that channel with a
 * new ticket. The later calls go through Owns, which compares tickets before the channel is
 * touched. When no real device opens, the device stays silent and Play returns an empty voice.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleConvert.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string_view>

namespace engine {
namespace {

constexpr int kMixChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;

// The mixer's copy of a clip in the device's format; freeing it halts the channels that play it.
struct MixerChunk {
    // The chunk points into these bytes without copying them, so they must outlive it; the
    // destructor frees the chunk before the members go.
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    ~MixerChunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

int MixVolume(float volume) { return Mathf::RoundToInt(Mathf::Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound device: playing silence");
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
        Log::Info("Sound device did not open: playing silence");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Clips are converted to what the mixer reports here, which may differ from what was asked
    // for.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    // Sized by the channels actually allocated. Tickets start at 1, so 0 marks a channel that has
    // played nothing yet.
    owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixChannels)), 0);
    silent_ = false;
}

Mix_Chunk* AudioDevice::ChunkFor(const AudioClip& clip) {
    if (clip.deviceChunk_) return static_cast<MixerChunk*>(clip.deviceChunk_.get())->chunk;
    // Kept even when it fails, so a clip the mixer cannot take is reported once and then stays silent.
    auto made = std::make_shared<MixerChunk>();
    clip.deviceChunk_ = made;
    made->chunk = ConvertForMixer(clip, made->bytes);
    if (!made->chunk && !clip.data().empty()) Log::Error("Sound not playable: {}", clip.name());
    return made->chunk;
}

Mix_Chunk* AudioDevice::ConvertForMixer(const AudioClip& clip, std::vector<std::uint8_t>& bytes) const {
    auto converted = ConvertSamples(clip.data().data(), clip.data().size() * sizeof(std::int16_t),
                                    {AUDIO_S16SYS, clip.channels(), clip.frequency()}, {format_, channels_, frequency_});
    if (!converted || converted->empty()) return nullptr;
    // Moved into the caller's buffer before loading, since the chunk would otherwise point into a
    // local that is about to go.
    bytes = std::move(*converted);
    return Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size()));
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    if (silent_) return {};
    Mix_Chunk* chunk = ChunkFor(clip);
    // The first -1 asks for any free channel; as a loop count, -1 repeats without end and 0 plays
    // once.
    int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) return {};
    // Volume belongs to the channel, so without this the sound would inherit the previous one's.
    Mix_Volume(channel, MixVolume(volume));
    owners_[static_cast<std::size_t>(channel)] = ++nextTicket_;
    return {channel, nextTicket_};
}

// A voice with channel 3 and ticket 7 loses control once ticket 9 starts on channel 3. A sound
// that has merely ended still owns its channel until then.
bool AudioDevice::Owns(const Voice& v) const {
    return !silent_ && v.channel >= 0 && v.channel < static_cast<int>(owners_.size()) &&
           owners_[static_cast<std::size_t>(v.channel)] == v.ticket;
}

void AudioDevice::SetVolume(const Voice& v, float volume) {
    if (Owns(v)) Mix_Volume(v.channel, MixVolume(volume));
}

void AudioDevice::Pause(const Voice& v) {
    if (Owns(v)) Mix_Pause(v.channel);
}

void AudioDevice::Resume(const Voice& v) {
    if (Owns(v)) Mix_Resume(v.channel);
}

void AudioDevice::Stop(const Voice& v) {
    if (Owns(v)) Mix_HaltChannel(v.channel);
}

}  // namespace engine
