/*
 * Hooks the UI into input and rendering through callbacks held for the object's lifetime. Input
 * updates pass pointers and the back key to the current event system. The first draw of a frame
 * collects the canvas lists, camera overlays draw those that belong to them, and the final overlay
 * pass draws the rest of the screen-space ones and then discards the lists.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace engine::ui {
namespace {

// Fonts are measured at whole pixel sizes; the result is scaled back to the size asked for.
int MeasuredSize(float size) { return std::max(1, static_cast<int>(std::nearbyint(size))); }

}  // namespace

// The old metrics are saved before the body replaces them. The callbacks capture this, so the
// object must stay at one address.
UiSystem::UiSystem(Graphics& graphics, InputSystem& input)
    : input_(&input),
      previousMetrics_(TextMetrics::Current()),
      inputHook_(input.updated().Subscribe([this] { OnInput(); })),
      cameraHook_(graphics.AddCameraOverlay([this](Camera& camera, DrawList& draw) { DrawAfterCamera(camera, draw); })),
      overlayHook_(graphics.AddOverlay([this](DrawList& draw) { DrawOverlays(draw); })) {
    TextMetrics::Set(FontMetrics());
}

UiSystem::~UiSystem() { TextMetrics::Set(previousMetrics_); }

TextMetrics UiSystem::FontMetrics() {
    TextMetrics metrics;
    metrics.advance = [standin = TextMetrics::Standin()](std::string_view text, float size, bool bold) {
        if (size <= 0) return 0.0f;
        int measured = MeasuredSize(size);
        // Size 10.4 is measured at 10, so a width of 50 comes back as 52. Without a font width,
        // the captured fallback measures at the exact size.
        if (auto width = Font::TextWidth(text, measured, bold)) return static_cast<float>(*width) * size / static_cast<float>(measured);
        return standin.advance(text, size, bold);
    };
    metrics.lineHeight = [standin = TextMetrics::Standin()](float size) {
        if (size <= 0) return 0.0f;
        int measured = MeasuredSize(size);
        if (auto skip = Font::LineSkip(measured, false)) return static_cast<float>(*skip) * size / static_cast<float>(measured);
        return standin.lineHeight(size);
    };
    return metrics;
}

void UiSystem::OnInput() {
    EventSystem* events = EventSystem::current();
    bridge_.Forward(*input_, events);
    if (events) events->SetBackKeyHeld(input_->GetKey(KeyCode::Escape));
}

const std::vector<UiDrawList>& UiSystem::Lists() {
    // All passes of a frame share one collection, so canvas changes made after the first draw show
    // in the next frame.
    if (!lists_) lists_ = Canvas::CollectDrawLists();
    return *lists_;
}

void UiSystem::DrawAfterCamera(Camera& camera, DrawList& draw) {
    for (const UiDrawList& list : Lists())
        if (list.mode == RenderMode::ScreenSpaceCamera && list.camera == &camera) renderer_.Draw(list, draw, Screen::height());
}

void UiSystem::DrawOverlays(DrawList& draw) {
    for (const UiDrawList& list : Lists())
        if (list.mode == RenderMode::ScreenSpaceOverlay) renderer_.Draw(list, draw, Screen::height());
    // Flush first: queued draws hold plain pointers to label textures that EndFrame may free.
    // Dropping the lists last makes the next frame collect anew.
    draw.Flush();
    renderer_.EndFrame();
    lists_.reset();
}

}  // namespace engine::ui
