#pragma once
// Joins the UI to the rest of the engine for one run: each frame it sizes the UI screen to the real one and
// hands the pointers and the back key (Escape; Android's back arrives as Escape) to the event system; it
// lays text out with the font's own measures; and it draws each canvas right after its camera, or over
// everything once the cameras are done. The app and the tests make one after graphics and input.

#include "engine/core/Event.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiRenderer.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class DrawList;
class Graphics;
class InputSystem;
}  // namespace engine

namespace engine::ui {

class UiSystem {
public:
    UiSystem(Graphics& graphics, InputSystem& input);
    // Puts the text measures back as they were.
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Text measures from the game's fonts, in the units of the size asked for.
    static TextMetrics FontMetrics();

private:
    void OnInput();
    void DrawAfterCamera(Camera& camera, DrawList& draw);
    void DrawOverlays(DrawList& draw);
    // The frame's lists, built at the first draw of the frame.
    const std::vector<UiDrawList>& Lists();

    InputSystem* input_;
    UiInputBridge bridge_;
    UiRenderer renderer_;
    std::optional<std::vector<UiDrawList>> lists_;
    TextMetrics previousMetrics_;
    Subscription inputHook_, cameraHook_, overlayHook_;
};

}  // namespace engine::ui
