/*
 * Draws a frame in each Render phase. RenderFrame first updates Screen, from which cameras take
 * their pixel size, then orders cameras and renderers once and draws each camera's visible
 * renderers through one shared draw list. Overlays come after the cameras, and whatever is still
 * batched must reach the backend before EndFrame.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Graphics::Graphics(Application& app, RenderBackend& backend)
    : backend_(&backend), drawList_(backend), hook_(app.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); })) {
    // Setting the size now lets code that runs before the first frame see the real one.
    PixelSize size = backend.OutputSize();
    Screen::SetSize(size.width, size.height);
}

void Graphics::RenderFrame() {
    PixelSize size = backend_->OutputSize();
    Screen::SetSize(size.width, size.height);
    drewLastFrame_ = drawing_ && backend_->DrawsAnything();
    if (!drewLastFrame_) return;

    std::size_t trianglesBefore = drawList_.trianglesDrawn();
    backend_->BeginFrame();
    // The copy is sorted, not the camera registry itself, whose order of enabling decides ties in
    // Camera::main.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::size_t first = FirstVisibleCamera(cameras_);
    // Black fills the screen when no camera will clear it; the size test comes first so an empty
    // list is not indexed.
    if (first == cameras_.size() || cameras_[first]->clearFlags != CameraClearFlags::SolidColor) backend_->Clear(Color::Black());
    SortRenderers();
    for (std::size_t i = first; i < cameras_.size(); ++i) DrawCamera(*cameras_[i]);
    overlays_.Invoke(drawList_);
    // An overlay may leave a clip set; without this the next frame would start with it.
    drawList_.SetClip(std::nullopt);
    drawList_.Flush();
    backend_->EndFrame();
    trianglesLastFrame_ = drawList_.trianglesDrawn() - trianglesBefore;
}

std::size_t Graphics::FirstVisibleCamera(const std::vector<Camera*>& cameras) {
    // In depth order, cameras with SolidColor, SolidColor, Nothing give 1: the first is skipped
    // and the other two are drawn.
    for (std::size_t i = cameras.size(); i-- > 0;)
        if (cameras[i]->clearFlags == CameraClearFlags::SolidColor) return i;
    return 0;
}

void Graphics::SortRenderers() {
    sorted_.clear();
    for (Renderer* r : Renderer::ActiveRenderers())
        if (r->isActiveAndEnabled())
            sorted_.push_back({r->sortingLayerValue(), r->sortingOrder(), r->transform()->position().z, r->GetInstanceID(), r});
    std::sort(sorted_.begin(), sorted_.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort is not stable, so the instance id settles ties and the order stays the same
        // from frame to frame.
        return a.created < b.created;
    });
}

void Graphics::DrawCamera(Camera& camera) {
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        // Triangles of earlier cameras must go out before the clear, or they would be drawn on top
        // of it.
        drawList_.Flush();
        backend_->Clear(camera.backgroundColor);
    }
    PixelSize softwareScreen = backend_->FillsInSoftware() ? backend_->OutputSize() : PixelSize{};
    RenderContext context{drawList_, camera.WorldToPixels(), softwareScreen};
    for (const SortEntry& e : sorted_)
        if (camera.Sees(e.renderer->gameObject()->layer())) e.renderer->Draw(context);
    cameraOverlays_.Invoke(camera, drawList_);
}

}  // namespace engine
