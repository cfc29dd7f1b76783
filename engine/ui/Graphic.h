#pragma once
// Base of the UI elements that draw (images, texts): colour, a state tint, and whether pointers hit them.

#include "engine/core/Behaviour.h"
#include "engine/core/Colored.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

#include <string>
#include <vector>

namespace engine::ui {

class RectTransform;

// Where a graphic appends its commands, with the state of the pass at its element.
struct UiDrawContext {
    std::vector<UiDrawCommand>& commands;
    const UiNode& node;
};

class Graphic : public Behaviour, public IColored {
public:
    Color color = Color::White();
    // Pointer hits stop at this element (and go to its handlers or those above it).
    bool raycastTarget_ = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // A multiplier on top of the colour, for state tints such as a pressed button's.
    Color tint() const { return tint_; }
    void SetTint(Color t) { tint_ = t; }

    // Added with the graphic when the object has none.
    RectTransform* rectTransform() const;
    void Awake() override;

    virtual void Populate(UiDrawContext& context) const = 0;
    // A world point (screen pixels on an overlay canvas) inside the element's rectangle.
    virtual bool HitTest(Vector2 world) const;

protected:
    // Colour x tint x the canvas groups' alpha.
    Color FinalColor(Color base, const UiDrawContext& context) const;
    Vector2 ToWorld(Vector2 local) const;
    UiDrawCommand& Emit(UiDrawContext& context, UiDrawKind kind, Color base) const;
    // A local rectangle with its texture coordinates.
    UiDrawCommand& EmitQuad(UiDrawContext& context, Rect local, Rect uv, Color base) const;

private:
    Color tint_ = Color::White();
};

}  // namespace engine::ui
