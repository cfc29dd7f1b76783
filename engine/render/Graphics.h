#pragma once
// The render system: once per frame (the Render phase of Application::Tick) it clears, draws every active
// renderer each enabled camera sees in sorting order, then the screen overlays, and ends the backend's frame.
// The app creates one over its backend; tests create one over an offscreen backend and read pixels back.

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Application;
class Camera;
class RenderBackend;
class Renderer;

class Graphics {
public:
    Graphics(Application& app, RenderBackend& backend);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    RenderBackend& backend() const { return *backend_; }
    // Draws one frame now; the frame hook calls it.
    void RenderFrame();
    // While off, frames keep the screen size but draw nothing (a headless run that writes only its last frame).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }
    // Whether the frame hook drew the last frame.
    bool drewLastFrame() const { return drewLastFrame_; }
    // Screen-space drawing after the cameras (UI canvases): the draw list takes pixels from the top-left.
    [[nodiscard]] Subscription AddOverlay(std::function<void(DrawList&)> draw) { return overlays_.Subscribe(std::move(draw)); }
    // Screen-space drawing right after one camera's renderers (UI canvases drawn through that camera).
    [[nodiscard]] Subscription AddCameraOverlay(std::function<void(Camera&, DrawList&)> draw) {
        return cameraOverlays_.Subscribe(std::move(draw));
    }

    std::size_t trianglesLastFrame() const { return trianglesLastFrame_; }

private:
    struct SortEntry {
        int layer;
        int order;
        float z;
        std::uint64_t created;
        Renderer* renderer;
    };
    void SortRenderers();
    void DrawCamera(Camera& camera);
    // Cameras before the last one that clears the screen would be painted over: they are not drawn.
    static std::size_t FirstVisibleCamera(const std::vector<Camera*>& cameras);

    RenderBackend* backend_;
    DrawList drawList_;
    Event<DrawList&> overlays_;
    Event<Camera&, DrawList&> cameraOverlays_;
    std::vector<SortEntry> sorted_;
    std::vector<Camera*> cameras_;  // this frame's, in depth order
    std::size_t trianglesLastFrame_ = 0;
    bool drawing_ = true;
    bool drewLastFrame_ = false;
    Subscription hook_;
};

}  // namespace engine
