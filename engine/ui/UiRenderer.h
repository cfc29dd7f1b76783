#pragma once
// Replays a canvas's draw list as triangles: quads (rounded where asked), fans and text runs, textures by
// name, each clipped to its masks. The lists count pixels up from the bottom-left; the draw list down from
// the top-left.

#include "engine/render/ShapeGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class DrawList;
}

namespace engine::ui {

class UiRenderer {
public:
    // screenHeight: the height in pixels the list was laid out for.
    void Draw(const UiDrawList& list, DrawList& draw, int screenHeight);
    // Drops the labels no command drew since the last call. Flush the draw list first: it may still use them.
    void EndFrame();

private:
    struct Label {
        std::shared_ptr<const Texture> texture;
        bool used = false;
    };

    void DrawQuad(const UiDrawCommand& c, DrawList& draw);
    void DrawRounded(const UiDrawCommand& c, DrawList& draw);
    void DrawFan(const UiDrawCommand& c, DrawList& draw);
    void DrawText(const UiDrawCommand& c, DrawList& draw);
    const Texture* TextureOf(const UiDrawCommand& c) const;
    Color32 ColorOf(const UiDrawCommand& c) const;
    Vector2 ToPixels(Vector2 ui) const { return {ui.x, height_ - ui.y}; }
    // Texture coordinates count v down from the texture's top.
    static Vector2 ToTextureUv(Vector2 uv) { return {uv.x, 1 - uv.y}; }
    const Texture* LabelTexture(const std::string& text, int pixelSize, bool bold);

    float height_ = 0;
    std::map<std::tuple<std::string, int, bool>, Label> labels_;
    ShapeMesh mesh_;
    std::vector<Vector2> outline_;
    std::vector<int> triangles_;
};

}  // namespace engine::ui
