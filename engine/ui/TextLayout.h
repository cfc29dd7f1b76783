#pragma once
// Places the runs of a label into lines inside its rectangle: word wrap, explicit line breaks, the nine
// alignments. Widths come from the text metrics, which the render layer replaces with its font's; the
// stand-in gives every character half its size and a line 1.2 times the largest size on it.

#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextMetrics {
    // Width of the text at this size, in the same units as the size.
    std::function<float(std::string_view text, float size, bool bold)> advance;
    // Height of one line at this size.
    std::function<float(float size)> lineHeight;

    static const TextMetrics& Current();
    // An empty member keeps the stand-in for it.
    static void Set(TextMetrics metrics);
    static TextMetrics Standin();
};

struct PlacedRun {
    std::string text;
    TextStyle style;
    Rect box;  // the run's part of its line, in the label's local units
};

struct TextLayoutSettings {
    Rect area;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
};

std::vector<PlacedRun> LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

}  // namespace engine::ui
