#pragma once
// Small switches the reward and shop screens flip on their elements; each tolerates an element the layout
// does not have.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace MenuWidgets {

inline void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Show(const engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
template <typename T>
void Show(const engine::Ref<T>& ref, bool shown) {
    Show(ref.get(), shown);
}

inline void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// A button that cannot be pressed is drawn grey.
inline void SetClickable(const engine::Ref<engine::ui::Button>& button, bool clickable) {
    if (!button) return;
    button->interactable_ = clickable;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->greyMaterial = !clickable;
}

}  // namespace MenuWidgets
