#pragma once
// Where frames go: a window, an offscreen surface, or nowhere. Takes triangles in screen pixels.

#include "engine/render/RenderTypes.h"

#include <optional>
#include <span>

namespace engine {

class Texture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual PixelSize OutputSize() const = 0;
    // False for the null backend: the frame is then not even built.
    virtual bool DrawsAnything() const { return true; }
    // True when triangles are filled on the CPU, where colour interpolation costs per pixel and a picture
    // kept between frames saves it; a GPU fills them for free.
    virtual bool FillsInSoftware() const { return false; }

    virtual void BeginFrame() {}
    virtual void Clear(Color color) = 0;
    // Indices into the vertices, three per triangle; a null texture draws plain vertex colours.
    virtual void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Later triangles only touch pixels inside the rectangle; empty lifts the limit.
    virtual void SetClipRect(const std::optional<PixelRect>& /*clip*/) {}
    virtual void EndFrame() {}
};

}  // namespace engine
