#pragma once
// A component that plays clips: one main clip (volume, pitch, loop) and overlapping one-shots. It keeps its
// own time in real (unscaled) seconds, so isPlaying ends after the clip's length on the silent device just as
// it does with sound. Pitch and loop take effect at the next Play; volume at once. Disabling or destroying
// the source stops it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0 to 1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }  // played within AudioClip's pitch range
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // From the start; does nothing on a disabled source. Without a clip it stays silent (reported once).
    void Play();
    // Over whatever plays, at the source's volume times the scale; it never loops.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    // The main clip or a one-shot is sounding (not paused, not finished).
    bool isPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;  // holds the samples while they sound
        AudioDevice::Voice voice;
        double length = 0;  // seconds at the pitch played
        bool loop = false;
        float volumeScale = 1;
        bool paused = false;
        double playedBefore = 0;  // seconds played up to the last pause
        double resumedAt = 0;
        double Played(double now) const { return paused ? playedBefore : playedBefore + (now - resumedAt); }
        bool Finished(double now) const { return !loop && Played(now) >= length; }
    };
    Playback BeginPlayback(const std::shared_ptr<AudioClip>& clip, float pitch, bool loop, float volumeScale);
    bool CanPlay(const std::shared_ptr<AudioClip>& clip);
    template <typename F>
    void ForEachPlayback(F&& f);
    void DropFinished();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool reportedNoClip_ = false;
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

}  // namespace engine
