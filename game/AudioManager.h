#pragma once
// The menu sounds and music tracks of the whole run. It tests the profile's sound or music setting on every
// play; its sounds and tracks come from "Config/Audio" and each gets a child object with its own source.

#include "framework/Singleton.h"
#include "game/SoundRecords.h"

#include <vector>

class AudioManager : public Corvane::SingletonMono<AudioManager> {
public:
    static constexpr const char* kConfigPath = "Config/Audio";

    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    MusicIndex currentMusic = MusicIndex::None;

    void Awake() override;
    void Start() override;

    void PlaySound(MenuSoundIndex index);
    // How often the sound played in this run (silenced plays do not count).
    int PlayCount(MenuSoundIndex index);
    // Does not stop another track that plays; the same track starts again from its beginning.
    void PlayMusic(MusicIndex index);
    // Whatever the settings.
    void StopMusic();

private:
    engine::AudioSource* MakeSource(const std::string& name, const std::string& clip, bool loop);
    MenuSound* FindSound(MenuSoundIndex index);
    Music* FindMusic(MusicIndex index);
};
