#pragma once
// Alpha, interaction and raycast blocking for an element and everything below it; nested groups combine.

#include "engine/core/Behaviour.h"
#include "engine/core/Colored.h"

namespace engine::ui {

class CanvasGroup : public Behaviour, public IColored {
public:
    float alpha = 1;
    bool interactable = true;
    // False lets pointer hits pass through this element and its children.
    bool blocksRaycasts = true;

    // The colour form that fade tweens drive: white with the group's alpha.
    Color GetColor() const override { return {1, 1, 1, alpha}; }
    void SetColor(Color color) override { alpha = color.a; }

    // False when an enabled group on the object or above it forbids interaction.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine::ui
