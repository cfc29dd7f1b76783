#pragma once
// Rich-text markup of labels: <color=#rrggbb[aa]> or <color=name>, <b>, <size=n> and <link=id>, each with
// its closing tag. Tags nest; a closing tag ends the innermost open tag of its kind; tags left open run to
// the end. Anything that is not a well-formed known tag, and a closing tag with nothing to close, stays
// as literal text.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextStyle {
    Color color;
    int size = 14;
    bool bold = false;
    std::string link;  // the id of an enclosing <link> tag
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// Sizes of <size=n> outside this range are malformed.
inline constexpr int kMaxRichTextSize = 1000;

// Adjacent text of the same style forms one run; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base);
// "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...).
std::optional<Color> ParseRichTextColor(std::string_view value);

}  // namespace engine::ui
