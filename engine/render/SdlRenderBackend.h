#pragma once
// Drawing through an SDL_Renderer, shared by the window and the offscreen backends. Textures are uploaded
// on first use and released once their Texture is gone.

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    PixelSize OutputSize() const override;
    bool DrawsAnything() const override { return renderer_ != nullptr; }
    void Clear(Color color) override;
    void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClipRect(const std::optional<PixelRect>& clip) override;
    void EndFrame() override;

protected:
    // Takes ownership of the renderer (null: a backend that draws nothing).
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // Derived backends whose target must outlive the renderer call this first in their destructor.
    void DestroyRenderer();

private:
    SDL_Texture* TextureFor(const Texture& texture);
    void ReleaseUnusedTextures();

    struct Uploaded {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture;
    };
    SDL_Renderer* renderer_;
    // SDL's software filler needs large textured triangles cut first (see SoftwareTriangles.h).
    bool software_ = false;
    std::optional<PixelRect> clip_;
    std::vector<Vertex> cutVertices_;
    std::vector<int> cutIndices_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
};

}  // namespace engine
