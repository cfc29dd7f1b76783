/*
 * Checks how marked-up text becomes styled runs and how a label places those runs as boxes. The
 * parser cases feed one string with a shared base style and compare the whole run list, so a wrong
 * split fails as surely as a wrong colour, size, weight or link. The layout cases build a label on
 * a canvas and ask it directly for its boxes and links, without running a frame. Canvas units
 * equal screen pixels here, so boxes and pointer positions share the same numbers.
 */
#include "UiFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <ostream>

namespace engine::ui {
// Readable failures.
inline std::ostream& operator<<(std::ostream& os, const TextRun& r) {
    // Sits in the namespace of TextRun because GoogleTest finds printers by argument-dependent
    // lookup.
    return os << "{\"" << r.text << "\" rgba(" << r.style.color.r << "," << r.style.color.g << "," << r.style.color.b << ","
              << r.style.color.a << ") size " << r.style.size << (r.style.bold ? " bold" : "")
              << (r.style.link.empty() ? "" : " link " + r.style.link) << "}";
}
}  // namespace engine::ui

namespace uitest {
namespace {

// The helpers below each change one field of a copy, so they nest: Bold(Size(20)) is white, bold
// and 20 high.
const TextStyle kBase{Color::White(), 14, false, {}};
// Spells the style out rather than copying kBase, so a new size in kBase has to be repeated here.
TextStyle With(Color c) { return {c, 14, false, {}}; }
TextStyle Bold(TextStyle s = kBase) { s.bold = true; return s; }
TextStyle Size(int n, TextStyle s = kBase) { s.size = n; return s; }
constexpr Color kRed{1, 0, 0, 1};

TEST(RichTextTest, TagsNestCloseInnermostFirstAndMalformedTagsStayLiteral) {
    struct Case {
        std::string source;
        std::vector<TextRun> expected;
    };
    // 500 tags opened and none closed: depth must not add up, and the single x comes out plainly
    // bold.
    std::string deep;
    for (int i = 0; i < 500; ++i) deep += "<b>";
    deep += "x";
    // A closing tag ends the innermost open tag of its own kind, even when another kind was opened
    // later: in the crossed case </b> ends bold while y stays red. With two colours nested, the
    // first </color> goes back from green to red. A tag that cannot be read stays in the text, and
    // so does its closing tag, which then has nothing to close. Neighbouring text of one style is
    // expected as a single run.
    const std::vector<Case> cases = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"<b></b>", {}},
        {"<b>bold</b> normal", {{"bold", Bold()}, {" normal", kBase}}},
        {"<color=#ff000080>red</color>", {{"red", With({1, 0, 0, 128.0f / 255.0f})}}},
        {"<color=red>r</color>s", {{"r", With(kRed)}, {"s", kBase}}},
        {"<COLOR=\"Blue\">q</color>", {{"q", With({0, 0, 1, 1})}}},
        {"<color=#FF0000>open to the end", {{"open to the end", With(kRed)}}},
        {"<size=20>big <b>both</b></size> end", {{"big ", Size(20)}, {"both", Bold(Size(20))}, {" end", kBase}}},
        {"<b><color=red>x</b>y</color>z", {{"x", Bold(With(kRed))}, {"y", With(kRed)}, {"z", kBase}}},
        {"<color=red><color=#00ff00>g</color>r</color>", {{"g", With({0, 1, 0, 1})}, {"r", With(kRed)}}},
        {"<link=\"https://example.org\">here</link>.", {{"here", [] { TextStyle s = kBase; s.link = "https://example.org"; return s; }()}, {".", kBase}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<<b>x</b>", {{"<", kBase}, {"x", Bold()}}},
        {"x</b>", {{"x</b>", kBase}}},
        {"<b", {{"<b", kBase}}},
        {"<b=1>x", {{"<b=1>x", kBase}}},
        {"<unknown>x", {{"<unknown>x", kBase}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
        {"<color=#gg0000>x", {{"<color=#gg0000>x", kBase}}},
        {"<color=nosuch>x", {{"<color=nosuch>x", kBase}}},
        {"<color=>x", {{"<color=>x", kBase}}},
        {"<size=0>x", {{"<size=0>x", kBase}}},
        {"<size=abc>x", {{"<size=abc>x", kBase}}},
        {"<size=99999>x", {{"<size=99999>x", kBase}}},
        {"<size=12.5>x", {{"<size=12.5>x", kBase}}},
        {"<b>\n</b>", {{"\n", Bold()}}},
        {"<color=red\n>x", {{"<color=red\n>x", kBase}}},
        {"</color=red>x", {{"</color=red>x", kBase}}},
        {deep, {{"x", Bold()}}},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters because the deep case is 1501 long.
        SCOPED_TRACE(c.source.substr(0, 60));
        EXPECT_EQ(ParseRichText(c.source, kBase), c.expected);
    }
}

class TextLayoutTest : public UiFixture {
protected:
    Text* MakeText(const std::string& text, TextAnchor alignment, float width) {
        Canvas* canvas = MakeCanvas("Canvas");
        auto* label = MakeBox("label", canvas, {0, 0, width, 60})->gameObject()->AddComponent<Text>();
        label->text = text;
        label->fontSize = 10;  // stand-in metrics: 5 per character, 12 per line
        label->alignment = alignment;
        return label;
    }
};

TEST_F(TextLayoutTest, WordsWrapAsWholesAndLinesAlign) {
    struct Placed {
        std::string text;
        float x, y;
    };
    struct Case {
        const char* what;
        std::string text;
        TextAnchor alignment;
        std::vector<Placed> expected;  // box bottom-left in the label's rect (0, 0, 50, 60)
    };
    // Worked from 5 a character and 12 a line. A first line at the top has its bottom at 60 - 12 =
    // 48, the next at 36. "hi you" is 30 wide, so centring gives x = (50 - 30) / 2 = 10 and y =
    // (60 - 12) / 2 = 24. In the case across runs "aaaaaa bb" would fit with 45, but the whole
    // word makes 55, so both halves move down. The space at a wrap is in no box.
    const std::vector<Case> cases = {
        {"one line", "hello", TextAnchor::UpperLeft, {{"hello", 0, 48}}},
        {"wraps before the word that does not fit", "hello world", TextAnchor::UpperLeft, {{"hello", 0, 48}, {"world", 0, 36}}},
        {"centred lines", "hi you", TextAnchor::MiddleCenter, {{"hi you", 10, 24}}},
        {"right and bottom", "ab\ncd", TextAnchor::LowerRight, {{"ab", 40, 12}, {"cd", 40, 0}}},
        {"a word across runs wraps as a whole", "aaaaaa <b>bb</b>bb", TextAnchor::UpperLeft,
         {{"aaaaaa", 0, 48}, {"bb", 0, 36}, {"bb", 10, 36}}},
        {"a long word overflows its own line", "abcdefghijkl x", TextAnchor::UpperLeft, {{"abcdefghijkl", 0, 48}, {"x", 0, 36}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto placed = MakeText(c.text, c.alignment, 50)->Layout();
        // Stops here on a wrong count, since the loop indexes both lists.
        ASSERT_EQ(placed.size(), c.expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].text, c.expected[i].text);
            EXPECT_FLOAT_EQ(placed[i].box.x, c.expected[i].x) << placed[i].text;
            EXPECT_FLOAT_EQ(placed[i].box.y, c.expected[i].y) << placed[i].text;
        }
    }
}

TEST_F(TextLayoutTest, LinksAreFoundUnderThePointer) {
    Text* label = MakeText("see <link=\"mailto:a@b.c\">mail</link> now", TextAnchor::UpperLeft, 200);
    // "see " is 20 wide from x = 0, the line runs from y 60 down to 48 (screen pixels).
    EXPECT_EQ(label->LinkAt({30, 55}), "mailto:a@b.c");
    // Left of the link, over "see ", and then below the line: both give an empty string. The link
    // itself spans x 20 to 40.
    EXPECT_EQ(label->LinkAt({10, 55}), "");
    EXPECT_EQ(label->LinkAt({30, 40}), "");
}

}  // namespace
}  // namespace uitest
