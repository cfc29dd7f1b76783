#pragma once
// The headless backend: has a screen size for cameras and layout, draws nothing and costs nothing.

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(PixelSize size = {1280, 720}) : size_(size) {}
    PixelSize OutputSize() const override { return size_; }
    bool DrawsAnything() const override { return false; }
    void Clear(Color) override {}
    void DrawTriangles(const Texture*, BlendMode, std::span<const Vertex>, std::span<const int>) override {}

private:
    PixelSize size_;
};

}  // namespace engine
