#pragma once
// Draws a sprite at its pivot, tinted by the renderer colour, optionally mirrored. The texture scale and
// offset repeat the sprite's image across its quad (scrolling backgrounds, stretched beams).

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;  // none: nothing is drawn
    bool flipX = false;
    bool flipY = false;
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};

    void Draw(RenderContext& context) override;
};

}  // namespace engine
