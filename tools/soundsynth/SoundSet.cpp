/*
 * Runs a recipe for each name in the game's vocabulary, converts the result to 16-bit samples and
 * stores it under its resource path. The vocabulary drives the process, so a recipe whose name
 * isn't listed there produces no file. Synthesis collects names without recipes and carries on,
 * whereas writing stops at the first failure. Each WAV image is built completely in memory before
 * it goes to disk.
 */
#include "tools/soundsynth/SoundSet.h"

#include "game/SoundVocabulary.h"
#include "tools/soundsynth/Recipes.h"

#include <fstream>
#include <optional>

namespace SoundSynth {
namespace {

using Recipe = std::optional<Buffer> (*)(std::string_view);

// The array size is deduced, so vocabulary lists of different lengths share this code. A name adds
// to either clips or missing, and both keep the list's order.
template <std::size_t N>
void AddGroup(std::vector<Clip>& clips, std::vector<std::string>& missing, std::string_view folder,
              const std::array<std::string_view, N>& names, Recipe recipe) {
    for (auto name : names) {
        std::string path = SoundVocabulary::ClipPath(folder, name);
        if (auto buffer = recipe(name))
            clips.push_back({path, ToPcm16(*buffer)});
        else
            missing.push_back(path);
    }
}

// Little-endian fields written in order into a buffer sized up front.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    // Shifting out the low byte first gives the same file on any host: 44100 in four bytes becomes
    // 44 AC 00 00. There is no bounds check, so the buffer must already have room.
    void Le(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    // The array size admits four-letter literals, whose terminating zero is not written.
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<std::uint8_t>(tag[i]);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<Clip> SynthesiseAll(std::vector<std::string>& missing) {
    std::vector<Clip> clips;
    AddGroup(clips, missing, SoundVocabulary::kMenuFolder, SoundVocabulary::kMenuSoundNames, MenuSound);
    AddGroup(clips, missing, SoundVocabulary::kMusicFolder, SoundVocabulary::kMusicNames, MusicTrack);
    AddGroup(clips, missing, SoundVocabulary::kFighterFolder, SoundVocabulary::kSoundNames, FighterSound);
    return clips;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
    constexpr std::uint32_t kHeader = 44, kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlock);
    std::vector<std::uint8_t> out(kHeader + dataBytes);
    Writer w(out);
    w.Tag("RIFF");
    // The RIFF size leaves out the first eight bytes. With 100 samples the data takes 200 bytes,
    // this field holds 236 and the file is 244 bytes long.
    w.Le(kHeader - 8 + dataBytes, 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Le(16, 4);
    w.Le(1, 2);  // PCM
    w.Le(kChannels, 2);
    w.Le(static_cast<std::uint32_t>(rate), 4);
    w.Le(static_cast<std::uint32_t>(rate) * kBlock, 4);
    w.Le(kBlock, 2);
    w.Le(kBits, 2);
    w.Tag("data");
    w.Le(dataBytes, 4);
    // The cast keeps the two's complement bits, so -2 is stored as FE FF.
    for (auto s : samples) w.Le(static_cast<std::uint16_t>(s), 2);
    return out;
}

bool WriteAll(const std::filesystem::path& root, const std::vector<Clip>& clips, std::string& error) {
    for (const auto& clip : clips) {
        auto file = root / (clip.path + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        auto bytes = EncodeWav(clip.samples, kRate);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a folder that couldn't be created, since the stream then fails to open.
        // Files written earlier stay in place.
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace SoundSynth
