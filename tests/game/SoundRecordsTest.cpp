/*
 * Checks how sound records are read from JSON: an index may be given as a name or a number,
 * anything unknown throws, and omitted volumes fall back to a default that differs between menu
 * sounds and music.
 */
#include "game/SoundRecords.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SoundRecordsTest, SoundNamesReadFromNamesOrNumbersAndRefuseTheUnknown) {
    struct Case {
        nlohmann::json value;
        std::optional<SoundIndex> expected;
    };
    // The numbers probe both ends: 0 and 22 are accepted, -1 and 23 refused. A fraction is refused
    // too, not cut down to 1.
    const std::vector<Case> cases = {
        {"HIT_SKILL_FINAL", SoundIndex::HIT_SKILL_FINAL}, {"None", SoundIndex::None}, {"TELEPORT", SoundIndex::TELEPORT},
        {22, SoundIndex::HIT_SKILL_FINAL}, {0, SoundIndex::None},
        {"hit_1", std::nullopt}, {23, std::nullopt}, {-1, std::nullopt}, {1.5, std::nullopt}, {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SoundData data;
        nlohmann::json j{{"soundIndex", c.value}, {"clip", "Sounds/Fighter/DASH"}};
        if (c.expected) {
            data = j.get<SoundData>();
            EXPECT_EQ(data.soundIndex, *c.expected) << c.value;
            // Writing gives the name even where a number was read, so 22 comes back as
            // "HIT_SKILL_FINAL".
            EXPECT_EQ(nlohmann::json(data.soundIndex), nlohmann::json(SoundVocabulary::Name(*c.expected)));
        } else {
            EXPECT_ANY_THROW(j.get<SoundData>()) << c.value;
        }
    }
    auto menu = nlohmann::json{{"soundIndex", "None"}, {"clip", "x"}}.get<MenuSound>();
    EXPECT_EQ(menu.soundIndex, MenuSoundIndex::None);
    EXPECT_FLOAT_EQ(menu.volume, 0.7f) << "defaults where left out";
    auto music = nlohmann::json{{"musicIndex", 4}, {"clip", "x"}}.get<Music>();
    EXPECT_EQ(music.musicIndex, MusicIndex::BATTLE);
    EXPECT_FLOAT_EQ(music.volume, 1);
}

}  // namespace
