#pragma once
// The reward pictures of a layout: one group per reward type, named by kRewardTypeGroups, each with an optional
// "Amount" label and an "Icon" or "Portrait" picture. Calendar cells, wheel slots and reward popups share them.

#include "engine/core/Object.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Corvane::UI {
class UiLayoutView;
}

inline constexpr std::array<const char*, 5> kRewardTypeGroups{"Gold", "Diamond", "Character", "Custom", "Token"};

// Binds the groups found under `prefix` (a path ending in "/"); a type the layout lacks stays empty.
void BindRewardTypeGroups(const Corvane::UI::UiLayoutView& view, const std::string& prefix,
                          std::array<engine::Ref<engine::GameObject>, 5>& groups,
                          std::array<engine::Ref<engine::ui::Text>, 5>& amounts,
                          std::array<engine::Ref<engine::ui::Image>, 5>& pictures);
