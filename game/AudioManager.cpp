/*
 * Copies the sound and music lists out of the config in Awake, then gives each entry its own
 * source in Start, so entries added after Start have none. Playing tests the setting in GameData
 * first and then searches the list by index; an index without an entry plays nothing.
 */
#include "game/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/GameData.h"

#include <algorithm>
#include <string>

void AudioManager::Awake() {
    if (auto config = engine::Resources::Load<AudioConfig>(kConfigPath)) {
        sounds = config->sounds;
        musics = config->musics;
    }
}

void AudioManager::Start() {
    for (std::size_t i = 0; i < sounds.size(); ++i)
        sounds[i].source = MakeSource("sound_" + std::to_string(i), sounds[i].clip, false);
    for (std::size_t j = 0; j < musics.size(); ++j)
        musics[j].source = MakeSource("music_" + std::to_string(j), musics[j].clip, true);
}

engine::AudioSource* AudioManager::MakeSource(const std::string& name, const std::string& clip, bool loop) {
    auto* source = engine::CreateGameObject(name, transform())->AddComponent<engine::AudioSource>();
    source->SetClip(SoundPlayback::LoadClip(clip));
    source->SetLoop(loop);
    return source;
}

void AudioManager::PlaySound(MenuSoundIndex index) {
    if (!GameData::I().GetSoundStatus()) return;
    if (auto* sound = FindSound(index)) sound->Play();
}

int AudioManager::PlayCount(MenuSoundIndex index) {
    const MenuSound* sound = FindSound(index);
    return sound ? sound->played_ : 0;
}

// The pointer leads into the vector, so it holds only until sounds grows or is replaced; of
// entries with the same index the first wins.
MenuSound* AudioManager::FindSound(MenuSoundIndex index) {
    auto it = std::find_if(sounds.begin(), sounds.end(), [index](const MenuSound& s) { return s.soundIndex == index; });
    return it == sounds.end() ? nullptr : &*it;
}

Music* AudioManager::FindMusic(MusicIndex index) {
    auto it = std::find_if(musics.begin(), musics.end(), [index](const Music& m) { return m.musicIndex == index; });
    return it == musics.end() ? nullptr : &*it;
}

void AudioManager::PlayMusic(MusicIndex index) {
    if (!GameData::I().GetMusicStatus()) return;
    if (auto* music = FindMusic(index)) {
        music->Play();
        // Kept for StopMusic, which knows only the last started track: after track A and then B,
        // it stops B and leaves A alone.
        currentMusic = index;
    }
}

void AudioManager::StopMusic() {
    if (auto* music = FindMusic(currentMusic)) music->Stop();
}
