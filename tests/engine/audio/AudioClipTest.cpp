/*
 * Checks audio clips made from raw samples, from WAV bytes and through the resource loader: frame
 * counts and interpolation after a pitch change, decoding to 16-bit samples, and sharing of loaded
 * clips. The WAV input is built in memory. Only the loading test touches the disk: it points the
 * resource roots at a temporary folder, and the fixture puts the old roots back and deletes the
 * folder afterwards.
 */
#include "support/EngineFixture.h"

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Appends the low bytes of value, least significant first, whatever the host's byte order: 8000
// (0x1F40) in 4 bytes becomes 40 1F 00 00.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV file as bytes.
std::string Wav(int channels, int frequency, int bitsPerSample, const std::string& data) {
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE, 24 of format chunk and 8 of
    // data header make 36, plus the samples.
    PutLE(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, static_cast<std::uint32_t>(channels), 2);
    PutLE(out, static_cast<std::uint32_t>(frequency), 4);
    // Bytes per frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4, hence 88200 bytes per
    // second at 22050 Hz.
    int blockAlign = channels * bitsPerSample / 8;
    PutLE(out, static_cast<std::uint32_t>(frequency * blockAlign), 4);
    PutLE(out, static_cast<std::uint32_t>(blockAlign), 2);
    PutLE(out, static_cast<std::uint32_t>(bitsPerSample), 2);
    out += "data";
    PutLE(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

class AudioClipTest : public testsupport::EngineFixture {
protected:
    AudioClipTest() : roots_(Resources::Roots()) { Log::SetConsoleEnabled(false); }
    ~AudioClipTest() override {
        Resources::SetRoots(roots_);
        Log::SetConsoleEnabled(true);
        // dir_ stays empty unless the test called UseAssetFolder, and then there is nothing to
        // delete.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    void UseAssetFolder() {
        dir_ = std::filesystem::temp_directory_path() / ("kiclash-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "Sounds");
        Resources::SetRoots({dir_});
    }
    // Call UseAssetFolder first, or the path falls in the working directory. The temporary stream
    // closes at the end of the statement, so the bytes are written out before a load follows.
    void WriteAsset(const std::string& path, const std::string& bytes) {
        std::ofstream(dir_ / path, std::ios::binary) << bytes;
    }

private:
    std::vector<std::filesystem::path> roots_;
    std::filesystem::path dir_;
};

TEST_F(AudioClipTest, ResamplingForAPitchScalesTheFrameCount) {
    struct Case {
        int frames, channels;
        float pitch;
        int expectedFrames;
    };
    // The frame count is divided by the pitch and rounded: 1000 / 1.5 gives 667. The out-of-range
    // rows put the limits at 0.1 (1000 / 0.1 = 10000) and 3 (999 / 3 = 333).
    const std::vector<Case> cases = {
        {1000, 1, 1, 1000}, {1000, 1, 2, 500}, {1000, 1, 0.5f, 2000}, {1000, 2, 1.5f, 667},
        {1000, 1, 0, 10000},  // below the pitch range: the lowest pitch
        {999, 1, 10, 333},    // above it: the highest
        {0, 1, 2, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::int16_t> in(static_cast<std::size_t>(c.frames * c.channels));
        auto out = AudioClip::Resample(in, c.channels, c.pitch);
        EXPECT_EQ(out.size(), static_cast<std::size_t>(c.expectedFrames * c.channels)) << c.frames << " at " << c.pitch;
    }
}

TEST_F(AudioClipTest, PitchCopiesInterpolateAndAreKept) {
    std::vector<std::int16_t> ramp(100);
    std::iota(ramp.begin(), ramp.end(), 0);
    for (auto& s : ramp) s = static_cast<std::int16_t>(s * 100);
    AudioClip clip("ramp", ramp, 1, 1000);
    EXPECT_EQ(&clip.AtPitch(1), &clip);
    // Half pitch stretches 100 frames to 200 at the same 1000 Hz, so sample 1 lies midway between
    // 0 and 100, and the length becomes 0.2 s.
    const AudioClip& slow = clip.AtPitch(0.5f);
    EXPECT_EQ(&clip.AtPitch(0.5f), &slow);
    ASSERT_EQ(slow.samples(), 200);
    EXPECT_EQ(slow.data()[1], 50);
    EXPECT_EQ(slow.data()[2], 100);
    EXPECT_FLOAT_EQ(slow.length(), 0.2f);
    EXPECT_FLOAT_EQ(clip.AtPitch(2).length(), 0.05f);
}

TEST_F(AudioClipTest, WavBytesBecomeSixteenBitSamples) {
    struct Case {
        const char* name;
        int channels, frequency, bits;
        std::string data;
        int frames;
        std::int16_t firstSample;
    };
    // 0x80 is the midpoint of unsigned 8-bit audio and decodes to 0. The explicit length 4 keeps
    // the zero bytes of the literal, which would otherwise end the string after one byte.
    const std::vector<Case> cases = {
        {"8-bit mono", 1, 8000, 8, std::string(800, '\x80'), 800, 0},
        {"16-bit stereo", 2, 22050, 16, std::string("\x10\x00\x20\x00", 4) + std::string(4 * 99, '\0'), 100, 16},
    };
    for (const auto& c : cases) {
        auto bytes = Wav(c.channels, c.frequency, c.bits, c.data);
        auto clip = AudioClip::FromWav(c.name, bytes.data(), bytes.size());
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.name;
        EXPECT_EQ(clip->samples(), c.frames) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.frequency) << c.name;
        EXPECT_EQ(clip->data()[0], c.firstSample) << c.name;
    }
    // It starts with the right four letters, so a check of that tag alone would accept it.
    std::string junk = "RIFF, but not really";
    EXPECT_FALSE(AudioClip::FromWav("junk", junk.data(), junk.size()));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AudioClipTest, ClipsLoadByPathOnceAndAMissingOneIsReportedOnce) {
    UseAssetFolder();
    WriteAsset("Sounds/beep.wav", Wav(1, 8000, 8, std::string(4000, '\x80')));
    auto beep = Resources::Load<AudioClip>("Sounds/beep");
    ASSERT_TRUE(beep);
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/beep"), beep);
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/none"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/none"));
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
