#pragma once
// The tutorial overlay's template "UI/TutorialCanvas" (its layout is assets/UI/TutorialCanvas.json) and its
// place in the menu scene: a screen-overlay canvas of its own above the menus, kept across scene changes.

namespace TutorialCanvasTemplate {

inline constexpr const char* kPath = "UI/TutorialCanvas";
// Draws above the menu stack's canvas, and takes pointers first.
inline constexpr int kSortingOrder = 100;

void Register();
// The overlay's canvas with the overlay in it, in the active scene.
void Place();

}  // namespace TutorialCanvasTemplate
