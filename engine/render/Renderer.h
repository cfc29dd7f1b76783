#pragma once
// Base of every component that draws in the world: colour, sorting layer and order, blend mode.
//
// Draw order within a camera: sorting layer (SortingLayer's order), then order in layer (lower first),
// then world z (higher z first, so lower z is in front), then creation order (older first).

#include "engine/core/Behaviour.h"
#include "engine/core/Colored.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderTypes.h"

#include <string>
#include <vector>

namespace engine {

class DrawList;

struct RenderContext {
    DrawList& draw;
    // World units (y up) to the backend's screen pixels (y down).
    Affine2D worldToScreen;
    PixelSize screen{};  // the output, when the backend fills in software (see ShapeRenderer); else empty
};

class Renderer : public Behaviour, public IColored {
public:
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    // The layer's place in the draw order.
    int sortingLayerValue() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    BlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode blend) { blendMode_ = blend; }

    // Adds this renderer's triangles for one camera.
    virtual void Draw(RenderContext& context) = 0;

    // The renderers that are enabled on active objects, in no particular order.
    static const std::vector<Renderer*>& ActiveRenderers();

    // Subclasses that override these call them first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // This object's local space to screen pixels for the context's camera.
    Affine2D LocalToScreen(const RenderContext& context) const;

private:
    Color color_ = Color::White();
    std::string sortingLayerName_{"Default"};
    mutable int layerValue_ = 0;
    mutable unsigned layerGeneration_ = 0;
    int sortingOrder_ = 0;
    BlendMode blendMode_ = BlendMode::Alpha;
    std::size_t registryIndex_ = 0;
    bool registered_ = false;
};

}  // namespace engine
