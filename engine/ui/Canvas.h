#pragma once
// The root of a UI tree: scales a reference layout of 1920 x 1080 to the screen, draws its elements after
// the world (as an overlay or through a camera), and orders them for drawing and pointer hits.
//
// Coordinates: the canvas's object sits at the screen centre with the scale factor as its scale, so a UI
// element's world position is its screen position in pixels, origin bottom-left, on every root canvas.
// A canvas drawn through a camera keeps these pixel coordinates; the render layer maps them onto the view.
// Scale factor: 2 ^ lerp(log2(screen w / ref w), log2(screen h / ref h), matchWidthOrHeight); the default
// match 1 follows the height, so a wider phone shows more canvas width and the same canvas height.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <vector>

namespace engine::ui {

class RectTransform;

// What the depth-first pass knows at one element.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    float alpha = 1;             // product of the canvas groups above and here
    bool interactable = true;    // every canvas group above and here allows interaction
    bool blocksRaycasts = true;  // every canvas group above and here blocks raycasts
    bool clipped = false;        // by the masks above (not by one on this element)
    Rect clip;                   // screen pixels
    const std::vector<const RectTransform*>* masks = nullptr;  // the masking elements above
    int order = 0;               // depth-first index: later draws on top
};

class Canvas : public Behaviour {
public:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    // Drawn through this camera in ScreenSpaceCamera mode; without one the canvas draws as an overlay.
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    // Canvases draw from low to high order; equal orders in the order they were enabled.
    int sortingOrder_ = 0;
    Vector2 referenceResolution_{1920, 1080};
    float matchWidthOrHeight_ = 1;

    float scaleFactor() const;
    // The canvas rectangle in canvas units (the screen divided by the scale factor).
    Vector2 size() const;
    // Not below another enabled canvas: a canvas inside a canvas is part of that one.
    bool isRootCanvas() const;
    RenderMode effectiveMode() const;

    // Puts the canvas's object on the screen centre at the scale factor.
    void PlaceOnScreen();
    // Syncs every rectangle and runs the layout groups, top-down.
    void UpdateLayout();
    UiDrawList BuildDrawList();
    // Depth-first over the active elements in draw order, syncing and laying out as it goes.
    void Walk(const std::function<void(const UiNode&)>& visit);

    // Enabled root canvases, in draw order.
    static std::vector<Canvas*> SortedCanvases();
    static void ForceUpdateCanvases();
    // Every root canvas's draw list, in draw order: what the render layer replays after the world.
    static std::vector<UiDrawList> CollectDrawLists();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateLayout(); }

private:
    std::uint64_t enableSerial_ = 0;
    std::vector<const RectTransform*> walkMasks_;  // reused by every walk
};

}  // namespace engine::ui
