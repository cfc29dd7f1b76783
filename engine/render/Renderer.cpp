/*
 * Keeps the list of enabled renderers and caches each one's sorting layer value. OnEnable and
 * OnDisable add and remove in constant time through the index each renderer stores, at the price
 * of the list's order.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return Registry(); }

void Renderer::OnEnable() {
    if (registered_) return;
    registryIndex_ = Registry().size();
    Registry().push_back(this);
    registered_ = true;
}

void Renderer::OnDisable() {
    if (!registered_) return;
    auto& all = Registry();
    // The last entry fills the gap: removing A from A, B, C leaves C, B, and C's stored index must
    // become 0.
    Renderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    registered_ = false;
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerGeneration_ = 0;
}

int Renderer::sortingLayerValue() const {
    // The name is looked up again only when the layers' generation differs from the stored stamp.
    if (layerGeneration_ != SortingLayer::generation()) {
        layerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
        layerGeneration_ = SortingLayer::generation();
    }
    return layerValue_;
}

Affine2D Renderer::LocalToScreen(const RenderContext& context) const {
    return context.worldToScreen * Affine2D::LocalToWorld(*transform());
}

}  // namespace engine
