#pragma once
// Extension operations on transforms, scene objects and lists.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::ExtensionMethods {

// Depth-first, pre-order: a child is compared, then its descendants are searched before its next sibling.
inline engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindDeepChild(child, name)) return found;
    }
    return nullptr;
}

inline void SetLayerRecursively(engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// In place, drawing from the engine's random generator.
template <typename T>
void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = engine::Random::Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

}  // namespace Corvane::ExtensionMethods
