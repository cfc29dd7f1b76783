/*
 * Checks the sound files the build generated against the game's list of sound names and against
 * the synthesiser itself. The first test reads each file and checks its WAV header field by field
 * before loading it as a clip. The second synthesises everything again in memory and compares the
 * bytes, and the last one tests wrapping on a small buffer. The first two need the generated asset
 * folder to be filled beforehand.
 */
#include "BuildInfo.h"
#include "engine/audio/AudioClip.h"
#include "game/SoundVocabulary.h"
#include "tools/soundsynth/SoundSet.h"
#include "tools/soundsynth/Synth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty vector, which the size and byte comparisons in the
// tests then report.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number from its highest byte down: 22 56 00 00 in hex becomes 0x5622,
// which is 22050. The range is not checked here, so callers make sure the bytes exist.
std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    return v;
}

bool Tag(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

TEST(SoundSynthTest, TheBuildWroteAValidWavForEveryNameOfTheVocabulary) {
    struct Group {
        std::string_view folder;
        std::vector<std::string_view> names;
        float maxSeconds;
    };
    using namespace SoundVocabulary;
    const std::vector<Group> groups = {
        {kMenuFolder, {kMenuSoundNames.begin(), kMenuSoundNames.end()}, 2},
        {kMusicFolder, {kMusicNames.begin(), kMusicNames.end()}, 8},
        {kFighterFolder, {kSoundNames.begin(), kSoundNames.end()}, 2},
    };
    const std::filesystem::path root = engine::build::kGeneratedAssetDir;
    for (const auto& group : groups) {
        for (auto name : group.names) {
            std::string path = ClipPath(group.folder, name);
            auto bytes = ReadFile(root / (path + ".wav"));
            // Must stay an ASSERT: it ends the test before the reads below could run past a short
            // file. The header takes 44 bytes, and at least one byte of sound has to follow.
            ASSERT_GT(bytes.size(), 44u) << path;
            EXPECT_TRUE(Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE") && Tag(bytes, 12, "fmt ") && Tag(bytes, 36, "data")) << path;
            // The RIFF size leaves out the tag and the size field themselves, 8 bytes; a file of
            // 1044 bytes holds 1036 here and 1000 in the data size.
            EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << path;
            EXPECT_EQ(Le(bytes, 40, 4), bytes.size() - 44) << path;
            EXPECT_EQ(Le(bytes, 20, 2), 1u) << path << ": PCM";
            EXPECT_EQ(Le(bytes, 22, 2), 1u) << path << ": mono";
            EXPECT_EQ(Le(bytes, 24, 4), 22050u) << path;
            EXPECT_EQ(Le(bytes, 34, 2), 16u) << path;
            auto clip = engine::AudioClip::FromWav(path, bytes.data(), bytes.size());
            ASSERT_NE(clip, nullptr) << path;
            EXPECT_GT(clip->length(), 0.04f) << path;
            EXPECT_LT(clip->length(), group.maxSeconds) << path;
        }
    }
}

TEST(SoundSynthTest, SynthesisIsCompleteAndGivesTheBuildsFilesByteForByte) {
    std::vector<std::string> missing;
    auto clips = SoundSynth::SynthesiseAll(missing);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(clips.size(), SoundVocabulary::kMenuSoundNames.size() + SoundVocabulary::kMusicNames.size() +
                                SoundVocabulary::kSoundNames.size());
    const std::filesystem::path root = engine::build::kGeneratedAssetDir;
    for (const auto& clip : clips) {
        auto encoded = SoundSynth::EncodeWav(clip.samples, SoundSynth::kRate);
        EXPECT_EQ(encoded, ReadFile(root / (clip.path + ".wav"))) << clip.path;
        // Equal bytes alone would also pass for a clip of zeros on both sides. An empty clip
        // counts as silent too.
        bool silent = std::all_of(clip.samples.begin(), clip.samples.end(), [](std::int16_t s) { return s == 0; });
        EXPECT_FALSE(silent) << clip.path;
    }
}

TEST(SoundSynthTest, ALoopingVoiceWrapsToTheStartOfItsBuffer) {
    SoundSynth::Buffer buffer(100);
    SoundSynth::Noise noise(1);
    // The voice starts at sample 90 and lasts 20, so in a buffer of 100 it fills the last ten
    // samples and wraps onto the first ten. Samples 95 and 5 therefore sound, and 50 stays zero.
    SoundSynth::Render(buffer, {SoundSynth::Wave::Square, 100, 100, 90.0f / SoundSynth::kRate, 20.0f / SoundSynth::kRate, 1, 0, 0, true},
                       noise, true);
    EXPECT_EQ(buffer.size(), 100u);
    EXPECT_NE(buffer[95], 0) << "the voice starts near the end";
    EXPECT_NE(buffer[5], 0) << "and carries on at the start";
    EXPECT_EQ(buffer[50], 0);
}

}  // namespace
