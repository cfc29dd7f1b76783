#pragma once
// Layer numbers by name (the application's layer table, AppIdentity) and masks built from names.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
