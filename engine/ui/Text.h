#pragma once
// A label: font size, colour, alignment, word wrap and rich-text markup (see RichText.h).

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool wrap = true;
    float lineSpacing = 1;

    // The label's runs: parsed markup, or the whole text in the label's style.
    std::vector<TextRun> Runs() const;
    // The runs placed in the element's local rectangle.
    std::vector<PlacedRun> Layout() const;
    // The id of the link under a world point, empty when there is none.
    std::string LinkAt(Vector2 world) const;

    void Populate(UiDrawContext& context) const override;

private:
    Rect WorldBox(const Rect& local) const;
};

}  // namespace engine::ui
