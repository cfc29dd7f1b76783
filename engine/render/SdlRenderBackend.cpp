/*
 * Draws triangles through one SDL_Renderer that the object owns. A textured call finds or uploads
 * SDL's copy of the texture, sets the blend mode, cuts oversized triangles when SDL fills in
 * software, and hands the arrays over. Uploads are kept by texture id between frames and dropped
 * at the end of a frame once their source is gone. With a null renderer nothing is drawn and the
 * output size is zero.
 */
#include "engine/render/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
// Vertex colours and texture pixels reach SDL as raw memory, so a Color32 must take exactly the
// space of an SDL_Color.
static_assert(sizeof(Color32) == sizeof(SDL_Color));

SDL_BlendMode ToSdl(BlendMode blend) { return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Plain opaque colours need no blending, which the software renderer fills about twice as fast.
SDL_BlendMode UntexturedBlend(BlendMode blend, std::span<const Vertex> vertices) {
    // Only alpha blending at full opacity equals plain overwriting; additive must still add to
    // what lies underneath.
    if (blend != BlendMode::Alpha) return ToSdl(blend);
    bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; });
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() { DestroyRenderer(); }

void SdlRenderBackend::DestroyRenderer() {
    // SDL frees a renderer's textures along with it, so they go first, while their pointers are
    // still valid. The cleared map and null pointer make a second call harmless, as when a derived
    // destructor has already made the first.
    for (auto& [id, uploaded] : textures_) SDL_DestroyTexture(uploaded.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

PixelSize SdlRenderBackend::OutputSize() const {
    PixelSize size;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

void SdlRenderBackend::Clear(Color color) {
    if (!renderer_) return;
    Color32 c = Color32::From(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderBackend::TextureFor(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
    if (!uploaded) {
        Log::Error("Texture not uploaded: {}", texture.name());
        return nullptr;
    }
    SDL_UpdateTexture(uploaded, nullptr, texture.pixels().data(), texture.width() * static_cast<int>(sizeof(Color32)));
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    // A failed upload is not stored, so the next draw tries and logs again. The weak reference
    // does not keep the Texture alive.
    textures_[texture.id()] = {texture.weak_from_this(), uploaded};
    return uploaded;
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    if (!renderer_ || vertices.empty() || indices.empty()) return;
    // If the upload fails, the triangles are still drawn, in their vertex colours alone.
    SDL_Texture* sdlTexture = texture ? TextureFor(*texture) : nullptr;
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, UntexturedBlend(blend, vertices));
    if (sdlTexture && software_) {
        PixelSize size = OutputSize();
        PixelRect visible{0, 0, size.width, size.height};
        if (clip_) {
            // A clip at x -10 with width 50 gives left 0, right 40 and width 40. A clip wholly off
            // one side gives zero size, not a negative one.
            int left = std::max(0, clip_->x), top = std::max(0, clip_->y);
            int right = std::min(size.width, clip_->x + clip_->width), bottom = std::min(size.height, clip_->y + clip_->height);
            visible = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
        }
        cutVertices_.clear();
        cutIndices_.clear();
        if (CutLargeTexturedTriangles(vertices, indices, {texture->width(), texture->height()}, visible, cutVertices_, cutIndices_)) {
            if (cutIndices_.empty()) return;
            vertices = cutVertices_;
            indices = cutIndices_;
        }
    }
    const Vertex& first = vertices.front();
    constexpr int kStride = static_cast<int>(sizeof(Vertex));
    // SDL steps through the interleaved Vertex array by stride, so positions, colours and
    // coordinates need no separate arrays.
    SDL_RenderGeometryRaw(renderer_, sdlTexture, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, sdlTexture ? &first.uv.x : nullptr, sdlTexture ? kStride : 0, static_cast<int>(vertices.size()),
                          indices.data(), static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
}

void SdlRenderBackend::SetClipRect(const std::optional<PixelRect>& clip) {
    // Remembered here as well because DrawTriangles uses it to leave out cut pieces that could not
    // show.
    clip_ = clip;
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderBackend::EndFrame() { ReleaseUnusedTextures(); }

void SdlRenderBackend::ReleaseUnusedTextures() {
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
