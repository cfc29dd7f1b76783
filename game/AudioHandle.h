#pragma once
// A fighter's sound player. It decides once, when set up, whether the fighter is heard at all; each sound
// gets its own object at the root of the scene that is active then, so it goes with that scene.

#include "engine/core/Behaviour.h"
#include "game/Sound.h"
#include "game/SoundRecords.h"

#include <vector>

class AudioHandle : public engine::Behaviour {
public:
    std::vector<Sound> sounds;
    bool isMute = false;

    void InitAudio(const std::vector<SoundData>& soundList);
    // Sound i takes entry i of the new list (a power level with other clips).
    void LoadAudio(const std::vector<SoundData>& soundList);

    // These act on the first sound with the index.
    void PlaySound(SoundIndex index);
    void StopSound(SoundIndex index);
    void StopSoundSmooth(SoundIndex index);
    // Every sound of the handle; the index is not used.
    void PauseSound(SoundIndex index);
    void ResumeSound(SoundIndex index);

private:
    Sound* Find(SoundIndex index);
};
