#pragma once
// The battle HUD's template "UI/BattleMenu", built in code on the 1920 x 1080 reference canvas for a phone in
// landscape: both sides' bars along the top, the pause button between them, the touch controls at the bottom.

namespace BattleMenuTemplate {

inline constexpr const char* kPath = "UI/BattleMenu";

// Registers the template and the generated textures it draws with.
void Register();

}  // namespace BattleMenuTemplate
