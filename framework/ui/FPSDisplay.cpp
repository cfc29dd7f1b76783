/*
 * Awake builds a canvas with one text label; each Update smooths the frame time, refits the label
 * to the screen and writes the new text.
 */
#include "framework/ui/FPSDisplay.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

#include <fmt/format.h>

namespace Corvane::UI {

// A time of zero or less reads as 0 fps instead of dividing by zero; 0.02 gives "20.0 ms (50
// fps)".
std::string FPSDisplay::Label(float smoothedSeconds) {
    float fps = smoothedSeconds > 0 ? 1.0f / smoothedSeconds : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000.0f, fps);
}

void FPSDisplay::Awake() {
    auto* holder = engine::CreateGameObject("FPS", transform());
    canvas_ = holder->AddComponent<engine::ui::Canvas>();
    canvas_->sortingOrder_ = kSortingOrder;
    auto* label = engine::CreateGameObject("Label", holder->transform());
    auto* rt = engine::ui::RectTransform::Ensure(label);
    rt->anchorMin_ = {0, 1};
    rt->anchorMax_ = {1, 1};
    rt->pivot_ = {0, 1};
    text_ = label->AddComponent<engine::ui::Text>();
    text_->color = engine::Color::White();
    text_->alignment = engine::ui::TextAnchor::UpperLeft;
    text_->raycastTarget_ = false;
    text_->supportRichText = false;
}

void FPSDisplay::Update() {
    // Closes a tenth of the gap each frame: from 0, steady 20 ms frames give 2 ms, then 3.8 ms.
    smoothed_ += (engine::Time::unscaledDeltaTime() - smoothed_) * 0.1f;
    if (!text_ || !canvas_) return;
    // Pixels divided by the canvas scale give canvas units: 1080 pixels at scale 2 make 10.8, so
    // font size 11.
    float strip = static_cast<float>(engine::Screen::height()) * 0.02f / canvas_->scaleFactor();
    auto* rt = engine::ui::RectTransform::Ensure(text_->gameObject());
    rt->sizeDelta_ = {0, strip};
    rt->SetAnchoredPosition({0, 0});
    text_->fontSize = engine::Mathf::RoundToInt(strip);
    text_->text = Label(smoothed_);
}

}  // namespace Corvane::UI
