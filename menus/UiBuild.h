#pragma once
// Small builders for the screens still made in code: rectangles placed on an anchor of their parent, full-screen
// roots and images, rounded panels and labels, all in canvas units of the 1920 x 1080 reference. New screens are
// layout files built by framework/ui/UiLayout.h; what is left here goes once the last code-made screen moves.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace UiBuild {

// The gold of titles and marks.
inline constexpr engine::Color kGold{1, 0.84f, 0.3f, 1};

// A rectangle centred on an anchor point of its parent (fractions, 0.5 = centre), offset and sized in canvas units.
engine::ui::RectTransform* Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
engine::GameObject* FullScreenRoot(const std::string& name, engine::Transform* parent);
engine::ui::Image* FullScreenImage(const char* name, engine::GameObject* parent, engine::Color color, const char* texture = "");
engine::ui::Image* Panel(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                         engine::Color color, float radius, const char* texture = "");
// Centred, not a raycast target.
engine::ui::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 offset, engine::Vector2 size, const std::string& text,
                        int fontSize, engine::Color color, bool bold = true);
// A bold label over a soft dark copy of itself, shifted down and right; returns the front label.
engine::ui::Text* ShadowedLabel(const char* name, engine::GameObject* parent, engine::Vector2 offset, engine::Vector2 size,
                                const std::string& text, int fontSize, engine::Color color, float shadowOffset = 6);

}  // namespace UiBuild
