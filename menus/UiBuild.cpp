/*
 * Helpers that build interface objects in code. Each creates a child under the given parent, sets
 * its rectangle through Place or by stretching it, then adds and fills the component that it
 * returns. Parents passed as game objects must not be null.
 */
#include "menus/UiBuild.h"

#include "engine/core/Application.h"

namespace UiBuild {

using engine::Color;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;

RectTransform* Place(engine::GameObject* object, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto* rt = RectTransform::Ensure(object);
    // Both anchors sit on one point, so the size is fixed and does not grow with the parent.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(offset);
    return rt;
}

engine::GameObject* FullScreenRoot(const std::string& name, engine::Transform* parent) {
    auto* root = engine::CreateGameObject(name, parent);
    RectTransform::Ensure(root)->StretchToParent();
    return root;
}

Image* FullScreenImage(const char* name, engine::GameObject* parent, Color color, const char* texture) {
    auto* go = engine::CreateGameObject(name, parent->transform());
    RectTransform::Ensure(go)->StretchToParent();
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->sprite.texture = texture;
    return image;
}

Image* Panel(const char* name, engine::GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color, float radius,
             const char* texture) {
    auto* go = engine::CreateGameObject(name, parent->transform());
    Place(go, anchor, offset, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->sprite.texture = texture;
    return image;
}

Text* Label(const char* name, engine::GameObject* parent, Vector2 offset, Vector2 size, const std::string& text, int fontSize, Color color,
            bool bold) {
    auto* go = engine::CreateGameObject(name, parent->transform());
    // Anchored to the parent's centre: an offset of {0, 0} centres the label.
    Place(go, {0.5f, 0.5f}, offset, size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // Keeps the text from catching touches meant for a button beneath it.
    label->raycastTarget = false;
    return label;
}

Text* ShadowedLabel(const char* name, engine::GameObject* parent, Vector2 offset, Vector2 size, const std::string& text, int fontSize,
                    Color color, float shadowOffset) {
    std::string shadowName = std::string(name) + "Shadow";
    // Made before the label so that it lies behind. An offset of 2 moves it by {2, -2}. Only the
    // front label is returned, so changing its text later leaves the shadow's text as it was.
    Label(shadowName.c_str(), parent, offset + Vector2{shadowOffset, -shadowOffset}, size, text, fontSize, {0, 0, 0, 0.55f});
    return Label(name, parent, offset, size, text, fontSize, color);
}

}  // namespace UiBuild
