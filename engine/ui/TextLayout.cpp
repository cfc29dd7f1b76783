/*
 * Breaks runs into lines and places them from the top of a rectangle downwards. SplitIntoPieces
 * cuts and measures words, groups of spaces and line breaks, LineBreaker gathers them into lines,
 * and LayoutText aligns the lines and joins neighbouring pieces of one style. Pieces keep the
 * index of their run, through which size and style are looked up. The metrics are shared by all
 * labels, so replacing them affects every later layout.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// é counts once.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TextMetrics& Stored() {
    static TextMetrics metrics = TextMetrics::Standin();
    return metrics;
}

enum class PieceKind { Word, Space, Break };

struct Piece {
    std::string text;
    std::size_t run = 0;
    PieceKind kind = PieceKind::Word;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

std::vector<Piece> SplitIntoPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            // Each '\n' is a piece of its own, so two in a row leave an empty line. Other
            // whitespace, such as a tab, counts as part of a word.
            PieceKind kind = text[i] == '\n' ? PieceKind::Break : text[i] == ' ' ? PieceKind::Space : PieceKind::Word;
            std::size_t j = i + 1;
            if (kind == PieceKind::Word)
                while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
            if (kind == PieceKind::Space)
                while (j < text.size() && text[j] == ' ') ++j;
            Piece p{text.substr(i, j - i), r, kind, 0};
            if (kind != PieceKind::Break)
                p.width = TextMetrics::Current().advance(p.text, static_cast<float>(runs[r].style.size), runs[r].style.bold);
            pieces.push_back(std::move(p));
            i = j;
        }
    }
    return pieces;
}

// Keeps references to the runs and settings, which must outlive it. There is at least one line
// from the constructor on, so lines_.back() is valid throughout Break.
class LineBreaker {
public:
    LineBreaker(const std::vector<TextRun>& runs, const TextLayoutSettings& s) : runs_(runs), settings_(s) {
        lines_.emplace_back();
    }

    std::vector<Line> Break(const std::vector<Piece>& pieces) {
        for (std::size_t i = 0; i < pieces.size();) {
            const Piece& p = pieces[i];
            if (p.kind == PieceKind::Break) {
                NewLine(p.run);
                ++i;
                continue;
            }
            if (p.kind == PieceKind::Space) {
                // Spaces are added without a width check and may pass the right edge; they are
                // trimmed if the next word wraps.
                Append(p);
                ++i;
                continue;
            }
            // A word may span runs: it wraps as a whole.
            std::size_t end = i;
            float width = 0;
            while (end < pieces.size() && pieces[end].kind == PieceKind::Word) width += pieces[end++].width;
            // A line without a word never wraps, so a word wider than the area gets placed and
            // overflows instead of leaving a blank line. In an area 100 wide, a line of 65 with a
            // word of 40 makes 105 and wraps.
            if (settings_.wrap && HasWord(lines_.back()) && lines_.back().width + width > settings_.area.width + 1e-3f) {
                // Trailing spaces would otherwise shift centred and right-aligned lines.
                TrimTrailingSpaces(lines_.back());
                NewLine(p.run);
            }
            for (; i < end; ++i) Append(pieces[i]);
        }
        for (Line& line : lines_) {
            // Only a line without pieces can lack a height here, for example the one after a final
            // '\n'; it takes the size of the last run seen.
            if (line.height > 0) continue;
            line.height = LineHeightOf(lastRun_);
        }
        return std::move(lines_);
    }

private:
    static bool HasWord(const Line& line) {
        return std::any_of(line.pieces.begin(), line.pieces.end(), [](const Piece& p) { return p.kind == PieceKind::Word; });
    }
    static void TrimTrailingSpaces(Line& line) {
        while (!line.pieces.empty() && line.pieces.back().kind == PieceKind::Space) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
    }
    float LineHeightOf(std::size_t run) const {
        float size = runs_.empty() ? 0.0f : static_cast<float>(runs_[std::min(run, runs_.size() - 1)].style.size);
        return TextMetrics::Current().lineHeight(size) * settings_.lineSpacing;
    }
    void Append(const Piece& p) {
        Line& line = lines_.back();
        line.pieces.push_back(p);
        line.width += p.width;
        // The tallest piece sets the height of the line, and trimming spaces later does not lower
        // it.
        line.height = std::max(line.height, LineHeightOf(p.run));
        lastRun_ = p.run;
    }
    void NewLine(std::size_t run) {
        // An empty line gets its height from the run that holds the break.
        if (lines_.back().height <= 0) lines_.back().height = LineHeightOf(run);
        lines_.emplace_back();
        lastRun_ = run;
    }

    const std::vector<TextRun>& runs_;
    const TextLayoutSettings& settings_;
    std::vector<Line> lines_;
    std::size_t lastRun_ = 0;
};

}  // namespace

const TextMetrics& TextMetrics::Current() { return Stored(); }

void TextMetrics::Set(TextMetrics metrics) {
    TextMetrics standin = Standin();
    // Calling an empty std::function throws, so gaps are filled before the metrics are stored.
    if (!metrics.advance) metrics.advance = standin.advance;
    if (!metrics.lineHeight) metrics.lineHeight = standin.lineHeight;
    Stored() = std::move(metrics);
}

TextMetrics TextMetrics::Standin() {
    return {[](std::string_view text, float size, bool) { return static_cast<float>(CodePoints(text)) * size * 0.5f; },
            [](float size) { return size * 1.2f; }};
}

std::vector<PlacedRun> LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    std::vector<PlacedRun> placed;
    if (runs.empty()) return placed;
    std::vector<Line> lines = LineBreaker(runs, settings).Break(SplitIntoPieces(runs));

    float total = 0;
    for (const Line& line : lines) total += line.height;
    Vector2 align = AnchorFraction(settings.alignment);
    const Rect& area = settings.area;
    // With an area 100 high, lines totalling 40 and align.y 0.5, the text starts 30 below the top.
    // Text taller than the area makes the difference negative and spills over the edges.
    float top = area.yMax() - (area.height - total) * (1 - align.y);
    for (const Line& line : lines) {
        float bottom = top - line.height;
        float x = area.x + (area.width - line.width) * align.x;
        for (const Piece& p : line.pieces) {
            const TextStyle& style = runs[p.run].style;
            // The comparisons are exact; a rounding difference merely starts a new box. Checking
            // the bottom edge keeps pieces on different lines apart.
            if (!placed.empty() && placed.back().box.y == bottom && placed.back().style == style &&
                placed.back().box.xMax() == x) {
                placed.back().text += p.text;
                placed.back().box.width += p.width;
            } else {
                placed.push_back({p.text, style, {x, bottom, p.width, line.height}});
            }
            x += p.width;
        }
        top = bottom;
    }
    return placed;
}

}  // namespace engine::ui
