#pragma once
// Draws a polyline of a given width in world units (mitred joins), its colour and width running from the
// first point to the last. Points are world positions, or local ones with useWorldSpace off.

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    void Draw(RenderContext& context) override;
};

}  // namespace engine
