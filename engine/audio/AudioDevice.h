#pragma once
// The sound output: SDL_mixer channels, or a silent device where there is no sound device (the dummy audio
// driver of tests and CI, or a device that does not open). Silence is a normal mode: sources keep their own
// timing, so game logic runs the same with or without sound.

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;

class AudioDevice {
public:
    // A sound on a mixer channel; channel -1 on the silent device or when every channel is busy.
    struct Voice {
        int channel = -1;
        std::uint64_t ticket = 0;
    };

    // Opens on first use.
    static AudioDevice& Get();
    bool IsSilent() const { return silent_; }

    Voice Play(const AudioClip& clip, bool loop, float volume);
    // Each does nothing once the voice's channel has gone to another sound.
    void SetVolume(const Voice& voice, float volume);
    void Pause(const Voice& voice);
    void Resume(const Voice& voice);
    void Stop(const Voice& voice);

private:
    AudioDevice();
    bool Owns(const Voice& voice) const;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Mix_Chunk* ConvertForMixer(const AudioClip& clip, std::vector<std::uint8_t>& bytes) const;

    bool silent_ = true;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    std::vector<std::uint64_t> owners_;  // the ticket of the last sound started on each channel
    std::uint64_t nextTicket_ = 0;
};

}  // namespace engine
