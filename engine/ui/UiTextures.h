#pragma once
// The textures UI images name: generated ones registered under a name by the code that makes them, else
// image assets through Resources ("Path/Name" -> assets/Path/Name.png). Greyed copies are made on demand.

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

class UiTextures {
public:
    // Replaces what was registered under the name before.
    static void Register(std::string name, std::shared_ptr<const Texture> texture);
    static bool IsRegistered(std::string_view name);
    // Null (logged once per name) when there is no such texture.
    static std::shared_ptr<const Texture> Find(std::string_view name);
    // The same picture in grey, kept as long as the original is.
    static std::shared_ptr<const Texture> Grey(const std::shared_ptr<const Texture>& texture);
    // A colour in grey of the same brightness, as greyed pictures show it.
    static Color32 Greyed(Color32 color);
    // Tests start from an empty registry.
    static void Clear();

private:
    struct Store {
        std::map<std::string, std::shared_ptr<const Texture>, std::less<>> named;
        std::map<std::uint64_t, std::pair<std::weak_ptr<const Texture>, std::shared_ptr<const Texture>>> greyed;
    };
    static Store& Stored();
};

}  // namespace engine::ui
