/*
 * Turns a label into styled runs, places them in its local rectangle and emits one draw command
 * per placed run. Populate and LinkAt both start from Layout and WorldBox, so links are tested
 * against the boxes that are drawn. The layout is not cached; each call works it out again.
 */
#include "engine/ui/Text.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>

namespace engine::ui {

std::vector<TextRun> Text::Runs() const {
    TextStyle base{color, fontSize, bold, {}};
    if (supportRichText) return ParseRichText(text, base);
    if (text.empty()) return {};
    return {TextRun{text, base}};
}

std::vector<PlacedRun> Text::Layout() const {
    return LayoutText(Runs(), {rectTransform()->rect(), alignment, wrap, lineSpacing});
}

Rect Text::WorldBox(const Rect& local) const {
    // All four corners are needed because under rotation the local minimum and maximum no longer
    // span the box.
    std::array<Vector2, 4> corners{ToWorld(local.min()), ToWorld({local.xMin(), local.yMax()}), ToWorld(local.max()),
                                   ToWorld({local.xMax(), local.yMin()})};
    return Rect::Bounds(corners);
}

std::string Text::LinkAt(Vector2 world) const {
    rectTransform()->GetWorldCorners();  // syncs the chain
    for (const PlacedRun& run : Layout())
        if (!run.style.link.empty() && WorldBox(run.box).Contains(world)) return run.style.link;
    return {};
}

void Text::Populate(UiDrawContext& context) const {
    // The absolute value keeps font sizes positive when the label is mirrored vertically.
    float scale = std::fabs(transform()->lossyScale().y);
    for (const PlacedRun& run : Layout()) {
        UiDrawCommand& c = Emit(context, UiDrawKind::Text, run.style.color);
        c.rect = WorldBox(run.box);
        c.text = run.text;
        c.fontSize = static_cast<float>(run.style.size) * scale;
        c.bold = run.style.bold;
        c.alignment = alignment;
    }
}

}  // namespace engine::ui
