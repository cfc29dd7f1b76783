/*
 * Looks up UI textures by name and makes grey copies, all from one shared store. Registered names
 * win over image assets, and grey copies are cached by the source texture's id.
 */
#include "engine/ui/UiTextures.h"

#include "engine/render/TextureAsset.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <vector>

namespace engine::ui {

Color32 UiTextures::Greyed(Color32 c) {
    // Rec. 601 luma, the usual weights for a desaturate.
    float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // Pure green gives 149.685, stored as 150. The clamp keeps the cast in range.
    auto v = static_cast<std::uint8_t>(Mathf::Clamp(std::nearbyint(luma), 0.0f, 255.0f));
    return {v, v, v, c.a};
}

// Built on first use, so textures can be registered even during static initialisation.
UiTextures::Store& UiTextures::Stored() {
    static Store store;
    return store;
}

void UiTextures::Register(std::string name, std::shared_ptr<const Texture> texture) { Stored().named[std::move(name)] = std::move(texture); }

bool UiTextures::IsRegistered(std::string_view name) { return Stored().named.find(name) != Stored().named.end(); }

std::shared_ptr<const Texture> UiTextures::Find(std::string_view name) {
    auto& named = Stored().named;
    if (auto it = named.find(name); it != named.end()) return it->second;
    return Resources::Load<const Texture>(name);
}

std::shared_ptr<const Texture> UiTextures::Grey(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return nullptr;
    auto& greyed = Stored().greyed;
    // Entries whose original is gone are swept here, on the next call. The weak pointer matters: a
    // shared one would keep each original alive and nothing would ever expire.
    std::erase_if(greyed, [](const auto& entry) { return entry.second.first.expired(); });
    if (auto it = greyed.find(texture->id()); it != greyed.end()) return it->second.second;
    std::vector<Color32> pixels;
    pixels.reserve(texture->pixels().size());
    for (Color32 c : texture->pixels()) pixels.push_back(Greyed(c));
    auto grey = Texture::Create(texture->width(), texture->height(), std::move(pixels), texture->name() + " grey");
    greyed[texture->id()] = {texture, grey};
    return grey;
}

void UiTextures::Clear() {
    Stored().named.clear();
    Stored().greyed.clear();
}

}  // namespace engine::ui
