#pragma once
// Skeleton files as the game ships them: the binary skeleton form encrypted with the skeleton password,
// written at build time by the skeleton packing tool. A path such as "Skeletons/Fighter" names
// Skeletons/Fighter.skel among the resource roots (the generated assets come first).
//
// The password is a setting: the environment variable KICLASH_SKELETON_PASSWORD when set, else the built-in
// default. It is never logged. The packing tool reads the same setting, so both sides agree.

#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Anim {

// The cached form behind Resources::Load.
struct SkeletonAsset {
    std::shared_ptr<const engine::skeleton::SkeletonData> data;
};

class SkeletonAssetLoader {
public:
    static constexpr const char* Extension = ".skel";
    static constexpr const char* PasswordVariable = "KICLASH_SKELETON_PASSWORD";
    // Skeletons are authored in pixels, 100 to a unit.
    static constexpr float DefaultScale = 0.01f;

    static std::string Password();

    // Decrypts, then reads the binary skeleton form with the scale. Null, with the reason logged.
    static std::shared_ptr<const engine::skeleton::SkeletonData> FromEncryptedBinary(std::span<const std::uint8_t> bytes,
                                                                                     float scale,
                                                                                     std::string_view password);
    // The shipped form of a text skeleton: checked by parsing it, then made binary and encrypted.
    // Nothing (the reason logged) when the text is not a valid skeleton.
    static std::optional<std::vector<std::uint8_t>> Pack(std::string_view jsonText, std::string_view password);

    // Shared and cached by path, at the default scale and with the password setting; null when it fails
    // (logged once).
    static std::shared_ptr<const engine::skeleton::SkeletonData> Load(std::string_view path);
};

}  // namespace Corvane::Anim

template <>
struct engine::AssetLoader<Corvane::Anim::SkeletonAsset> {
    static constexpr const char* kExtension = Corvane::Anim::SkeletonAssetLoader::Extension;
    static std::shared_ptr<Corvane::Anim::SkeletonAsset> Load(const std::filesystem::path& file, std::string_view path);
};
