/*
 * Start queues a routine that waits one frame and then fits the element in two steps. The first
 * multiplies its scale by the ratio of the parent's height to its own, and the second divides its
 * width by the resulting scale. The order matters, because the second step reads what the first
 * has written.
 */
#include "framework/ui/UIScaleToFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

using engine::ui::RectTransform;

void UIScaleToFit::Start() { StartRoutine(FitNextFrame()); }

engine::Routine UIScaleToFit::FitNextFrame() {
    co_await engine::NextFrame{};
    Fit();
}

void UIScaleToFit::Fit() {
    ScaleToParent();
    KeepVisibleSize();
}

void UIScaleToFit::ScaleToParent() {
    if (ScaleMode == eRectOption::Width) engine::Log::Error("TODO");
    if (ScaleMode != eRectOption::Height) return;
    RectTransform* rt = RectTransform::Ensure(gameObject());
    RectTransform* parent = rt->parentRect();
    float own = rt->rect().height;
    if (!parent || own <= 0) {
        engine::Log::Warning("UIScaleToFit on '{}': no height to fit, left as it is", gameObject()->name());
        return;
    }
    // An own height of 100 in a parent of 250 turns a scale of 1 into 2.5.
    transform()->SetLocalScale(transform()->localScale() * (parent->rect().height / own));
}

void UIScaleToFit::KeepVisibleSize() {
    if (KeepSize == eRectOption::Height) engine::Log::Error("TODO");
    if (KeepSize != eRectOption::Width) return;
    RectTransform* rt = RectTransform::Ensure(gameObject());
    float scale = transform()->localScale().x;
    if (scale == 0) {
        engine::Log::Warning("UIScaleToFit on '{}': no horizontal scale, the width is left as it is", gameObject()->name());
        return;
    }
    engine::ui::Rect rect = rt->rect();
    // A width of 300 at scale 2.5 becomes 120, which shows as 300 again.
    rt->SetSize({rect.width / scale, rect.height});
}

}  // namespace Corvane::UI
