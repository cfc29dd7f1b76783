#pragma once
// Elements that clip their children's drawing and pointer hits to their own rectangle.

#include "engine/core/Behaviour.h"

namespace engine::ui {

class MaskBase : public Behaviour {
public:
    // Whether the masking element's own graphic is drawn.
    virtual bool ShowsGraphic() const { return true; }
};

// Clips to the rectangle; its graphic can be hidden so it only shapes the visible area.
class Mask : public MaskBase {
public:
    bool showMaskGraphic = true;
    bool ShowsGraphic() const override { return showMaskGraphic; }
};

// Clips to the rectangle without needing a graphic.
class RectMask2D : public MaskBase {};

}  // namespace engine::ui
