/*
 * Turns JSON into sound records and plays the ones bound to an audio source. The three index
 * readers go through ReadIndex, which takes a name or a number and throws on anything else; the
 * record readers call them first and then ReadPlayback, so one bad entry fails the whole
 * AudioConfig. Both Play methods end in SoundPlayback::Play, which does nothing until a source
 * with a clip is bound.
 */
#include "game/SoundRecords.h"

#include "engine/resources/Resources.h"

#include <stdexcept>

namespace {

// The enum needs its None right below `first`. Sounds have first = 1 and N = 22, so the numbers 0
// to 22 pass and 0 is None; music has first = 0 and N = 5, so -1 to 4 pass.
template <typename E, std::size_t N>
E ReadIndex(const nlohmann::json& j, const std::array<std::string_view, N>& names, int first, const char* what) {
    std::optional<int> value;
    if (j.is_string()) {
        // Matching is exact, case included: "JUMP" sits at position 3 of kSoundNames, which gives
        // 1 + 3 = 4.
        value = SoundVocabulary::ValueOf(names, first, j.get_ref<const std::string&>());
    } else if (j.is_number_integer()) {
        auto n = j.get<long long>();
        // Compared as long long before narrowing, so 4294967297 is refused instead of turning into
        // 1.
        if (n >= first - 1 && n < first + static_cast<long long>(N)) value = static_cast<int>(n);
    }
    // Fractions such as 4.0, booleans and null match neither branch and end here too.
    if (!value) throw std::invalid_argument(std::string("unknown ") + what + ": " + j.dump());
    return static_cast<E>(*value);
}

// The clip is required; volume and pitch keep their defaults when left out.
void ReadPlayback(const nlohmann::json& j, std::string& clip, float& volume, float& pitch) {
    j.at("clip").get_to(clip);
    // The record's current value is the fallback, so the defaults stay in the structs: 0.7 for a
    // menu sound, 1 for music. Only a missing key falls back; a null or a string throws.
    volume = j.value("volume", volume);
    pitch = j.value("pitch", pitch);
}

}  // namespace

void from_json(const nlohmann::json& j, MenuSoundIndex& index) {
    index = ReadIndex<MenuSoundIndex>(j, SoundVocabulary::kMenuSoundNames, SoundVocabulary::kFirstMenuSound, "menu sound");
}
void from_json(const nlohmann::json& j, MusicIndex& index) {
    index = ReadIndex<MusicIndex>(j, SoundVocabulary::kMusicNames, SoundVocabulary::kFirstMusic, "music");
}
void from_json(const nlohmann::json& j, SoundIndex& index) {
    index = ReadIndex<SoundIndex>(j, SoundVocabulary::kSoundNames, SoundVocabulary::kFirstSound, "sound");
}
// None and values outside the table are both written as "None", which ReadIndex reads back as
// None.
void to_json(nlohmann::json& j, MenuSoundIndex index) { j = SoundVocabulary::Name(index); }
void to_json(nlohmann::json& j, MusicIndex index) { j = SoundVocabulary::Name(index); }
void to_json(nlohmann::json& j, SoundIndex index) { j = SoundVocabulary::Name(index); }

void from_json(const nlohmann::json& j, MenuSound& sound) {
    j.at("soundIndex").get_to(sound.soundIndex);
    ReadPlayback(j, sound.clip, sound.volume, sound.pitch);
}

void from_json(const nlohmann::json& j, Music& music) {
    j.at("musicIndex").get_to(music.musicIndex);
    ReadPlayback(j, music.clip, music.volume, music.pitch);
}

void from_json(const nlohmann::json& j, SoundData& data) {
    j.at("soundIndex").get_to(data.soundIndex);
    ReadPlayback(j, data.clip, data.volume, data.pitch);
    data.isLoop = j.value("isLoop", data.isLoop);
}

void from_json(const nlohmann::json& j, AudioConfig& config) {
    j.at("sounds").get_to(config.sounds);
    j.at("musics").get_to(config.musics);
}

void MenuSound::Play() {
    // Counted before the source is looked at, so a play that stays silent for want of a clip still
    // counts.
    ++played_;
    SoundPlayback::Play(source.get(), volume, pitch);
}

void Music::Play() { SoundPlayback::Play(source.get(), volume, pitch); }

void Music::Stop() {
    if (auto* s = source.get()) s->Stop();
}

namespace SoundPlayback {

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

void Play(engine::AudioSource* source, float volume, float pitch) {
    if (!source || !source->clip()) return;
    // Set on every play, so a changed record is heard the next time.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

}  // namespace SoundPlayback
