#pragma once
// The records that say how a sound plays (clip, volume, pitch, loop), read from JSON with the sound names
// of SoundVocabulary; menu sounds and music tracks carry the audio source they are bound to.

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/SoundVocabulary.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A sound name, or a whole number in the enum's range. Anything else is an error, so a typo in content
// shows up when the asset loads.
void from_json(const nlohmann::json& j, MenuSoundIndex& index);
void from_json(const nlohmann::json& j, MusicIndex& index);
void from_json(const nlohmann::json& j, SoundIndex& index);
void to_json(nlohmann::json& j, MenuSoundIndex index);
void to_json(nlohmann::json& j, MusicIndex index);
void to_json(nlohmann::json& j, SoundIndex index);

struct MenuSound {
    MenuSoundIndex soundIndex = MenuSoundIndex::None;
    std::string clip;  // resource path of the clip
    float volume = 0.7f;
    float pitch = 1;
    engine::Ref<engine::AudioSource> source;  // set at start
    int played_ = 0;  // plays so far, so tests can count the sounds a screen makes

    void Play();
};

struct Music {
    MusicIndex musicIndex = MusicIndex::None;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    engine::Ref<engine::AudioSource> source;  // set at start; looping

    void Play();
    void Stop();
};

// One of a fighter's sounds, from its definition.
struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    std::string clip;
    float volume = 0.7f;
    float pitch = 1;
    bool isLoop = false;
};

// The menu sounds and music tracks of the audio manager.
struct AudioConfig {
    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
};

void from_json(const nlohmann::json& j, MenuSound& sound);
void from_json(const nlohmann::json& j, Music& music);
void from_json(const nlohmann::json& j, SoundData& data);
void from_json(const nlohmann::json& j, AudioConfig& config);

namespace SoundPlayback {

// Loads a clip by resource path; a missing one is logged once (by the resource cache) and gives null.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path);
// Volume, pitch, then play from the start. A source without a clip stays silent: its load was logged.
void Play(engine::AudioSource* source, float volume, float pitch);

}  // namespace SoundPlayback
