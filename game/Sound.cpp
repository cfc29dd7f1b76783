/*
 * Drives one audio source from one sound record, with a tweened fade-out. Each call copes with the
 * source being gone.
 */
#include "game/Sound.h"

#include "engine/tween/Tweens.h"

Sound::Sound(SoundData data, engine::AudioSource* source) : source_(source) { Bind(std::move(data)); }

void Sound::Bind(SoundData data) {
    soundData_ = std::move(data);
    if (auto* s = source_.get()) {
        s->SetClip(SoundPlayback::LoadClip(soundData_.clip));
        s->SetLoop(soundData_.isLoop);
    }
}

void Sound::Play() {
    // A fade still running would keep lowering the volume and then stop the new play.
    fade_.Kill();
    SoundPlayback::Play(source_.get(), soundData_.volume, soundData_.pitch);
}

void Sound::Stop() {
    if (auto* s = source_.get()) s->Stop();
}

void Sound::StopSmooth() {
    auto* s = source_.get();
    if (!s) return;
    fade_.Kill();
    // The callbacks hold their own copy of this reference and not the Sound itself, so a fade does
    // not depend on the Sound staying alive or at the same address.
    engine::Ref<engine::AudioSource> target = s;
    fade_ = engine::tween::To([target] { return target ? target->volume() : 0.0f; },
                              [target](float v) {
                                  if (target) target->SetVolume(v);
                              },
                              0, kFadeTime)
                .SetTarget(s)
                .OnComplete([target] {
                    if (target) target->Stop();
                });
}

void Sound::Pause() {
    if (auto* s = source_.get()) s->Pause();
}

void Sound::Resume() {
    if (auto* s = source_.get()) s->Resume();
}
