/*
 * Compares the audio configuration with the sound vocabulary by collecting the configured names in
 * two sets. Equality at the end reports names that are absent as well as names that do not belong.
 */
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "game/AudioManager.h"
#include "game/SoundRecords.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

TEST(AudioContentTest, EveryMenuSoundAndTrackIsConfiguredOnceWithAClipThatTheBuildMade) {
    engine::Resources::ClearCache();
    auto config = engine::Resources::Load<AudioConfig>(AudioManager::kConfigPath);
    ASSERT_NE(config, nullptr);
    std::set<std::string_view> sounds, musics;
    for (const auto& s : config->sounds) {
        // A set hides repeats from the final comparison, so the failed insert is what reports an
        // index configured twice.
        EXPECT_TRUE(sounds.insert(SoundVocabulary::Name(s.soundIndex)).second) << "twice: " << s.clip;
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(s.clip), nullptr) << s.clip;
    }
    for (const auto& m : config->musics) {
        EXPECT_TRUE(musics.insert(SoundVocabulary::Name(m.musicIndex)).second) << "twice: " << m.clip;
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(m.clip), nullptr) << m.clip;
        // A track at volume 0 would load without error and never be heard.
        EXPECT_NE(m.volume, 0) << m.clip;
    }
    EXPECT_EQ(sounds, std::set<std::string_view>(SoundVocabulary::kMenuSoundNames.begin(), SoundVocabulary::kMenuSoundNames.end()));
    EXPECT_EQ(musics, std::set<std::string_view>(SoundVocabulary::kMusicNames.begin(), SoundVocabulary::kMusicNames.end()));
}

}  // namespace
