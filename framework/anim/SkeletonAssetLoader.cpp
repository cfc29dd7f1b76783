/*
 * Opens encrypted skeleton bytes into shared skeleton data and, the other way round, checks a text
 * skeleton and seals it. SkeletonAssetLoader::Load goes through the resource cache; the
 * AssetLoader specialisation at the end bounds the file size, reads the bytes and passes them to
 * FromEncryptedBinary. What Pack seals opens only with the same password, which the loading side
 * takes from Password.
 */
#include "framework/anim/SkeletonAssetLoader.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "framework/anim/EncDec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Corvane::Anim {
namespace {

// Kept as a number so the text only exists while it is in use.
constexpr long long kDefaultPasswordNumber = 58213977;

}  // namespace

std::string SkeletonAssetLoader::Password() {
    // A variable that is set but empty counts as unset. The returned string is a copy, so later
    // changes to the environment do not reach it.
    if (const char* value = std::getenv(PasswordVariable); value && *value) return value;
    return std::to_string(kDefaultPasswordNumber);
}

std::shared_ptr<const engine::skeleton::SkeletonData> SkeletonAssetLoader::FromEncryptedBinary(
    std::span<const std::uint8_t> bytes, float scale, std::string_view password) {
    auto clear = EncDec::Decrypt(bytes, password);
    if (!clear) {
        engine::Log::Error("Skeleton data does not decrypt");
        return nullptr;
    }
    return engine::skeleton::SkeletonLoader::FromBinary(*clear, scale);
}

std::optional<std::vector<std::uint8_t>> SkeletonAssetLoader::Pack(std::string_view jsonText, std::string_view password) {
    // Only the success of this parse counts; text that fails it never reaches JsonToBinary.
    if (!engine::skeleton::SkeletonLoader::FromJson(jsonText)) return std::nullopt;
    auto sealed = EncDec::Encrypt(engine::skeleton::SkeletonLoader::JsonToBinary(jsonText), password);
    if (!sealed) engine::Log::Error("Skeleton data does not encrypt");
    return sealed;
}

std::shared_ptr<const engine::skeleton::SkeletonData> SkeletonAssetLoader::Load(std::string_view path) {
    auto asset = engine::Resources::Load<SkeletonAsset>(path);
    return asset ? asset->data : nullptr;
}

}  // namespace Corvane::Anim

std::shared_ptr<Corvane::Anim::SkeletonAsset> engine::AssetLoader<Corvane::Anim::SkeletonAsset>::Load(
    const std::filesystem::path& file, std::string_view path) {
    using Corvane::Anim::SkeletonAssetLoader;
    // The sealed form is the clear one plus a small header and padding.
    constexpr std::uintmax_t kMaxSealedBytes = engine::skeleton::SkeletonLoader::kMaxBytes + 4096;
    std::error_code ec;
    // On failure file_size returns the largest possible value instead of throwing, so a missing
    // file also ends here.
    if (std::filesystem::file_size(file, ec) > kMaxSealedBytes || ec) {
        engine::Log::Error("Skeleton {} rejected: larger than {} bytes", path, kMaxSealedBytes);
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer directly and leave its state alone, so this tests
    // whether the file opened.
    auto data = in ? SkeletonAssetLoader::FromEncryptedBinary(bytes, SkeletonAssetLoader::DefaultScale,
                                                              SkeletonAssetLoader::Password())
                   : nullptr;
    if (!data) {
        engine::Log::Error("Skeleton {} did not load", path);
        return nullptr;
    }
    return std::make_shared<Corvane::Anim::SkeletonAsset>(Corvane::Anim::SkeletonAsset{std::move(data)});
}
