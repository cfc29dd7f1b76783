/*
 * Climbs from the object to the root on every call, stopping at the first enabled group that
 * refuses interaction; no group means yes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object->transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled() && !group->interactable)
            return false;
    return true;
}

}  // namespace engine::ui
