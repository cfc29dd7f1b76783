#pragma once
// The engine's hash of a name: animators play states and animations by it (32-bit FNV-1a).

#include <string_view>

namespace engine {

int StringToHash(std::string_view name);

}  // namespace engine
