/*
 * Builds immutable sprites, repairing bad input on the way: a missing texture, a region beyond the
 * image or a scale that is not positive. The whole-texture overload only works out the region and
 * hands over to the other.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 normalizedPivot,
                                             float pixelsPerUnit) {
    if (!texture) {
        texture = Texture::Placeholder();
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    Rect clipped;
    clipped.x = std::clamp(rect.x, 0.0f, w);
    clipped.y = std::clamp(rect.y, 0.0f, h);
    // Limited to what remains right of x: on a 100 pixel wide texture, x 80 and width 50 leave 20.
    // The pivot fraction below applies to this clipped size.
    clipped.width = std::clamp(rect.width, 0.0f, w - clipped.x);
    clipped.height = std::clamp(rect.height, 0.0f, h - clipped.y);

    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = clipped;
    sprite->pivot_ = {normalizedPivot.x * clipped.width, normalizedPivot.y * clipped.height};
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 normalizedPivot, float pixelsPerUnit) {
    Rect whole;
    // Read before the move below empties the pointer.
    if (texture) whole = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, normalizedPivot, pixelsPerUnit);
}

}  // namespace engine
