/*
 * Gives each sound of a fighter its own audio source and passes play, stop and pause calls on to
 * them. InitAudio has to come first: it sets isMute and the number of sounds, and LoadAudio then
 * only rebinds those. While isMute is set the other public calls do nothing.
 */
#include "game/AudioHandle.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameData.h"

#include <algorithm>
#include <string>

void AudioHandle::InitAudio(const std::vector<SoundData>& soundList) {
    isMute = !GameData::I().GetSoundStatus();
    // Muted, it makes no objects and leaves the list as it was. A later change of the setting is
    // noticed only at the next InitAudio.
    if (isMute) return;
    sounds.clear();
    sounds.reserve(soundList.size());
    for (std::size_t i = 0; i < soundList.size(); ++i) {
        auto* holder = engine::CreateGameObject(gameObject()->name() + "_sound_" + std::to_string(i));
        sounds.emplace_back(soundList[i], holder->AddComponent<engine::AudioSource>());
    }
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& soundList) {
    if (isMute) return;
    if (soundList.size() != sounds.size())
        engine::Log::Warning("Fighter {} changes sound count: {} to {}", gameObject()->name(), sounds.size(),
                             soundList.size());
    // With 3 sounds and 5 entries the last two entries are ignored; with 2 entries the third sound
    // keeps its old data.
    std::size_t count = std::min(soundList.size(), sounds.size());
    for (std::size_t i = 0; i < count; ++i) sounds[i].Bind(soundList[i]);
}

Sound* AudioHandle::Find(SoundIndex index) {
    auto it = std::find_if(sounds.begin(), sounds.end(), [index](const Sound& s) { return s.soundData().soundIndex == index; });
    return it == sounds.end() ? nullptr : &*it;
}

void AudioHandle::PlaySound(SoundIndex index) {
    if (isMute) return;
    if (auto* s = Find(index)) s->Play();
}

void AudioHandle::StopSound(SoundIndex index) {
    if (isMute) return;
    if (auto* s = Find(index)) s->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
    if (isMute) return;
    if (auto* s = Find(index)) s->StopSmooth();
}

void AudioHandle::PauseSound(SoundIndex) {
    if (isMute) return;
    for (auto& s : sounds) s.Pause();
}

void AudioHandle::ResumeSound(SoundIndex) {
    if (isMute) return;
    for (auto& s : sounds) s.Resume();
}
