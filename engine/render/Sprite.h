#pragma once
// A region of a texture with a pivot and a pixels-per-unit scale: what a sprite renderer draws.

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

// Pixels, origin at the texture's bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

class Sprite {
public:
    // A null texture (an image that did not load) becomes the placeholder checker so it still shows.
    // The rect is clipped to the texture; the pivot is given as a fraction of the rect (0.5, 0.5 = centre).
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                                Vector2 normalizedPivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The whole texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Vector2 normalizedPivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 100);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // Pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

private:
    Sprite() = default;
    std::shared_ptr<const Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
};

}  // namespace engine
