#pragma once
// Draws a line or block of text in the world, rasterised at fontSize pixels and shown at pixelsPerUnit
// (100 pixels = 1 world unit by default), placed by its pivot (a fraction of its size, centre by default).
// Without a font it draws an outlined box of about the text's size, so a missing font is visible.

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class TextRenderer : public Renderer {
public:
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int pixels);
    bool bold() const { return bold_; }
    void SetBold(bool bold);

    // World size at scale 1 (of the placeholder box when there is no font).
    Vector2 size();
    void Draw(RenderContext& context) override;

private:
    void Rebuild();
    void DrawPlaceholder(RenderContext& context, const Affine2D& toScreen, Vector2 origin, Vector2 size) const;
    Vector2 PlaceholderPixels() const;

    std::string text_;
    int fontSize_ = 32;
    bool bold_ = false;
    bool dirty_ = true;
    std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
