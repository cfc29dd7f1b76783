#pragma once
// One of a fighter's sounds: its data bound to an audio source of its own, with a fade-out that a new
// play cancels.

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/SoundRecords.h"

class Sound {
public:
    static constexpr float kFadeTime = 0.4f;

    Sound(SoundData data, engine::AudioSource* source);

    const SoundData& soundData() const { return soundData_; }
    engine::AudioSource* source() const { return source_.get(); }
    // Takes new data: its clip and loop flag go to the source.
    void Bind(SoundData data);

    void Play();
    void Stop();
    // Volume down to 0 over kFadeTime, then stop.
    void StopSmooth();
    void Pause();
    void Resume();

private:
    SoundData soundData_;
    engine::Ref<engine::AudioSource> source_;
    engine::tween::TweenHandle fade_;
};
