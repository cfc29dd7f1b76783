#pragma once
// What one canvas draws in a frame, in draw order, for a render backend to replay. Everything is in screen
// pixels with the origin at the bottom-left; colours already carry the canvas groups' alpha and the tints.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

struct UiVertex {
    Vector2 position;
    Vector2 uv;  // 0..1 over the texture, v up
};

enum class UiDrawKind {
    // vertices: bottom-left, top-left, top-right, bottom-right; rounded by cornerRadius when above 0.
    Quad,
    // vertices[0] is the centre, then the rim in order (radial fills).
    TriangleFan,
    // One run of one style: rect is the run's box on its line; draw the text bottom-aligned in it.
    Text,
};

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Quad;
    std::uint64_t element = 0;  // instance id of the object that drew it
    Color color;
    std::vector<UiVertex> vertices;
    Rect rect;                  // bounds of the vertices, or the text box
    std::string texture;        // empty: plain colour
    bool grey = false;          // draw the texture desaturated
    float cornerRadius = 0;     // pixels
    std::string text;           // UTF-8
    float fontSize = 0;         // pixels
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;  // of the whole label, for information
    bool clipped = false;       // only draw inside clip
    Rect clip;
};

struct UiDrawList {
    std::string canvas;
    int sortingOrder = 0;
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    // The camera the canvas is drawn through (ScreenSpaceCamera); null draws it as an overlay.
    Ref<Behaviour> camera;
    std::vector<UiDrawCommand> commands;
};

}  // namespace engine::ui
