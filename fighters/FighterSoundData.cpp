/*
 * Reads sound names and sound records from JSON, where a sound may be given by name or by number.
 */
#include "fighters/FighterSoundData.h"

#include "fighters/DefinitionReader.h"

void from_json(const nlohmann::json& j, SoundIndex& index) {
    if (j.is_number_integer()) {
        auto n = j.get<long long>();
        // Checked before the cast, so an accepted number always has an entry in kSoundIndexNames;
        // the last valid one is size - 1.
        if (n < 0 || n >= static_cast<long long>(kSoundIndexNames.size()))
            throw DefinitionReader::FieldError("", "unknown sound " + j.dump());
        index = static_cast<SoundIndex>(n);
        return;
    }
    index = DefinitionReader::ReadName<SoundIndex>(j, kSoundIndexNames);
}

void from_json(const nlohmann::json& j, SoundData& data) {
    DefinitionReader::Object o(j);
    o.Required("soundIndex", data.soundIndex);
    o.Required("clip", data.clip);
    o.Optional("volume", data.volume);
    o.Optional("pitch", data.pitch);
    o.Optional("isLoop", data.isLoop);
    o.End();
}
