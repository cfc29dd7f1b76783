#pragma once
// How desktop keys work the touch controls: the application names its buttons' keys (AppIdentity), and the
// stick's two axes take the arrow keys or W A S D.

#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

struct ButtonKey {
    KeyCode key;
    std::string button;
};

// Each axis is -1 while a negative key is held, +1 while a positive one is, 0 for both or neither.
struct AxisKeys {
    std::string_view axis;
    std::array<KeyCode, 2> negative;
    std::array<KeyCode, 2> positive;
};

inline constexpr std::array<AxisKeys, 2> kAxisKeys{{
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}},
}};

}  // namespace engine
