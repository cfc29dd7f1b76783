#pragma once
// A clickable element: raises onClick when pressed and released over it while interactable, and tints
// its target graphic while pressed (or when it cannot be used).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
};

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Event<> onClick_;
    bool interactable_ = true;
    ColorBlock colors_;
    // The graphic the tint goes on; the object's own graphic when not set.
    Ref<Graphic> targetGraphic_;

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    // Pressed and the pointer still over it.
    bool IsPressed() const { return pointerDown_ && pointerInside_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyTint();

    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine::ui
