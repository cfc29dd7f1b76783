#pragma once
// A coloured rectangle, optionally textured and rounded, that can be partly filled (bars, radial timers)
// and drawn grey (locked items).

#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

// A picture: a texture name, its part of the texture and its size in pixels (zero when unknown).
struct UiSprite {
    std::string texture;
    Rect uv{0, 0, 1, 1};
    Vector2 size{};
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
public:
    UiSprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // 0..1, used when type is Filled; values outside are clamped.
    float fillAmount = 1;
    // Fits the sprite inside the rectangle without stretching, placed by the pivot.
    bool preserveAspect = false;
    bool greyMaterial = false;
    // Local units.
    float cornerRadius = 0;

    // The local rectangle the picture covers before filling.
    Rect DrawnRect() const;
    void Populate(UiDrawContext& context) const override;

private:
    void PopulateLinearFill(UiDrawContext& context, Rect local, float amount) const;
    void PopulateRadialFill(UiDrawContext& context, Rect local, float amount) const;
    UiDrawCommand& Decorate(UiDrawCommand& command) const;
};

}  // namespace engine::ui
