/*
 * Enlarges the object once at start by the mismatch between its rectangle's aspect and its
 * picture's.
 */
#include "framework/ui/ImageAutoFit.h"

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

void ImageAutoFit::Start() {
    auto* image = GetComponent<engine::ui::Image>();
    engine::Vector2 picture = image ? image->sprite.size : engine::Vector2{};
    engine::ui::Rect rect = engine::ui::RectTransform::Ensure(gameObject())->rect();
    if (picture.x > 0 && picture.y > 0 && !rect.empty()) {
        float rectAspect = rect.width / rect.height;
        float pictureAspect = picture.x / picture.y;
        // Larger aspect over smaller, so never below 1: a 2.0 rectangle with a 1.6 picture gives
        // 1.25, as does the reverse.
        float factor = rectAspect > pictureAspect ? rectAspect / pictureAspect : pictureAspect / rectAspect;
        transform()->SetLocalScale(transform()->localScale() * factor);
    }
    if (AutoDestroy) engine::Destroy(this);
}

}  // namespace Corvane::UI
