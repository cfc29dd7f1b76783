/*
 * Runs a main playback and overlapping one-shots, and tells from the clock, not the device,
 * whether they still sound. BeginPlayback records the start time and length beside the device
 * voice. Pause banks the seconds played so far, and UnPause counts on from there. Finished
 * one-shots stay listed until the next PlayOneShot or Stop clears them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

double Now() { return Time::realtimeSinceStartupAsDouble(); }

}  // namespace

template <typename F>
void AudioSource::ForEachPlayback(F&& f) {
    if (main_) f(*main_);
    for (auto& p : oneShots_) f(p);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    ForEachPlayback([this](Playback& p) { AudioDevice::Get().SetVolume(p.voice, volume_ * p.volumeScale); });
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& clip) {
    // Tested first, so a disabled source does not use up its single warning.
    if (!isActiveAndEnabled()) return false;
    if (clip) return true;
    if (!reportedNoClip_) Log::Warning("Audio source {} has no clip", gameObject()->name());
    reportedNoClip_ = true;
    return false;
}

AudioSource::Playback AudioSource::BeginPlayback(const std::shared_ptr<AudioClip>& clip, float pitch, bool loop,
                                         float volumeScale) {
    const AudioClip& heard = clip->AtPitch(pitch);
    Playback p;
    // This also keeps the pitched copy alive, because the clip owns it.
    p.clip = clip;
    // Taken from the pitched copy: a 2-second clip at pitch 2 lasts 1 second.
    p.length = heard.length();
    p.loop = loop;
    p.volumeScale = volumeScale;
    p.resumedAt = Now();
    p.voice = AudioDevice::Get().Play(heard, loop, volume_ * volumeScale);
    return p;
}

void AudioSource::Play() {
    if (!CanPlay(clip_)) return;
    // Stopped before main_ is replaced, since the old voice is lost with it and a looping sound
    // could no longer be reached.
    if (main_) AudioDevice::Get().Stop(main_->voice);
    main_ = BeginPlayback(clip_, pitch_, loop_, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay(clip)) return;
    DropFinished();
    oneShots_.push_back(BeginPlayback(clip, pitch_, false, std::max(0.0f, volumeScale)));
}

void AudioSource::Stop() {
    ForEachPlayback([](Playback& p) { AudioDevice::Get().Stop(p.voice); });
    main_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    double now = Now();
    ForEachPlayback([now](Playback& p) {
        if (p.paused || p.Finished(now)) return;
        // Must come before paused is set, after which Played returns only the banked time. With 3
        // seconds banked and 2 since resuming, this stores 5.
        p.playedBefore = p.Played(now);
        p.paused = true;
        AudioDevice::Get().Pause(p.voice);
    });
}

void AudioSource::UnPause() {
    double now = Now();
    ForEachPlayback([now](Playback& p) {
        if (!p.paused) return;
        p.paused = false;
        p.resumedAt = now;
        AudioDevice::Get().Resume(p.voice);
    });
}

bool AudioSource::isPlaying() const {
    double now = Now();
    auto sounding = [now](const Playback& p) { return !p.paused && !p.Finished(now); };
    return (main_ && sounding(*main_)) || std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

void AudioSource::DropFinished() {
    double now = Now();
    std::erase_if(oneShots_, [now](const Playback& p) { return p.Finished(now); });
}

}  // namespace engine
