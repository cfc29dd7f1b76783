/*
 * Builds a text label on its own canvas in Awake, then refreshes its size and content each frame
 * from a running average of the unscaled frame time.
 */
#include "framework/ui/FPSDisplay.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

#include <fmt/format.h>

namespace Corvane::UI {

std::string FPSDisplay::Label(float smoothedSeconds) {
    // Zero, the value before the first update, shows as 0 fps instead of dividing by zero; 0.02 s
    // gives "20.0 ms (50 fps)".
    float fps = smoothedSeconds > 0 ? 1.0f / smoothedSeconds : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000.0f, fps);
}

void FPSDisplay::Awake() {
    auto* holder = engine::CreateGameObject("FPS", transform());
    mCanvas = holder->AddComponent<engine::ui::Canvas>();
    mCanvas->sortingOrder = kSortingOrder;
    auto* label = engine::CreateGameObject("Label", holder->transform());
    auto* rt = engine::ui::RectTransform::Ensure(label);
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0, 1};
    mText = label->AddComponent<engine::ui::Text>();
    mText->color = engine::Color::White();
    mText->alignment = engine::ui::TextAnchor::UpperLeft;
    mText->raycastTarget = false;
    mText->supportRichText = false;
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time, so the reading climbs from zero over the
    // first frames.
    mSmoothed += (engine::Time::unscaledDeltaTime() - mSmoothed) * 0.1f;
    if (!mText || !mCanvas) return;
    // Dividing by the scale factor turns pixels into canvas units: 1080 pixels at scale 2 give
    // 10.8, and font size 11.
    float strip = static_cast<float>(engine::Screen::height()) * 0.02f / mCanvas->scaleFactor();
    auto* rt = engine::ui::RectTransform::Ensure(mText->gameObject());
    rt->sizeDelta = {0, strip};
    rt->SetAnchoredPosition({0, 0});
    mText->fontSize = engine::Mathf::RoundToInt(strip);
    mText->text = Label(mSmoothed);
}

}  // namespace Corvane::UI
