#pragma once
// The desktop keys for the touch controls (also written in README.md, "Keys"):
//   stick       arrow keys or W A S D
//   ATK J, KI K, BLOCK L, CHARGE I, ULTIMATE U, ASSIST-ULTIMATE O, TELEPORT Space, SCREEN_TAB Tab

#include "engine/input/KeyCode.h"

#include <array>
#include <string_view>

namespace engine {

struct ButtonKey {
    KeyCode key;
    std::string_view button;
};

inline constexpr std::array<ButtonKey, 8> kButtonKeys{{
    {KeyCode::J, "ATK"},
    {KeyCode::K, "KI"},
    {KeyCode::L, "BLOCK"},
    {KeyCode::I, "CHARGE"},
    {KeyCode::U, "ULTIMATE"},
    {KeyCode::O, "ASSIST-ULTIMATE"},
    {KeyCode::Space, "TELEPORT"},
    {KeyCode::Tab, "SCREEN_TAB"},
}};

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
