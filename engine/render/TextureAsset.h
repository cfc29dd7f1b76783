#pragma once
// Lets Resources::Load<Texture>("Path/Name") read assets/Path/Name.png; a missing image is logged and gives null.

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

template <>
struct AssetLoader<const Texture, void> {
    static constexpr const char* kExtension = ".png";
    static std::shared_ptr<const Texture> Load(const std::filesystem::path& file, std::string_view) { return Texture::LoadFile(file); }
};

}  // namespace engine
