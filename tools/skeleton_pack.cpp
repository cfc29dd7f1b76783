// Build step: checks a text skeleton and writes its shipped form (binary, encrypted with the skeleton password).
// Usage: skeleton_pack <input.json> <output.skel>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/anim/SkeletonAssetLoader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Writes to a sibling file with ".part" added to the name, then renames it over the target. A
// failed write therefore leaves any existing output as it was.
bool WriteWhole(const std::filesystem::path& out, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The error code isn't checked here. A directory that couldn't be made shows up when the
    // stream fails to open, and the rename below overwrites ec.
    std::filesystem::create_directories(out.parent_path(), ec);
    std::filesystem::path partial = out;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) return false;
    }
    // The block above has closed the stream by now, which matters on Windows, where an open file
    // usually can't be renamed.
    std::filesystem::rename(partial, out, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skeleton_pack <input.json> <output.skel>\n");
        return 2;
    }
    auto text = engine::Resources::ReadText(argv[1]);
    if (!text) {
        std::fprintf(stderr, "skeleton_pack: cannot read %s\n", argv[1]);
        return 1;
    }
    // Pack yields an empty result for an invalid skeleton, so nothing is written unless the input
    // passed.
    auto packed = Corvane::Anim::SkeletonAssetLoader::Pack(*text, Corvane::Anim::SkeletonAssetLoader::Password());
    if (!packed) {
        std::fprintf(stderr, "skeleton_pack: %s is not a valid skeleton\n", argv[1]);
        return 1;
    }
    if (!WriteWhole(argv[2], *packed)) {
        std::fprintf(stderr, "skeleton_pack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
