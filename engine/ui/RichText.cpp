/*
 * Splits marked-up text into runs of uniform style. Parser looks for each '<', ReadTag decides
 * whether a well-formed tag starts there, and TakeTag changes the current style; plain characters
 * gather in text_ until Flush turns them into a run. ReadTag accepts only values that parse, so
 * Apply can parse them again without checking the result. A refused '<' becomes literal text and
 * the scan goes on one character later.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine::ui {
namespace {

enum class TagKind { Color, Bold, Size, Link };

// Serves both as the result of ReadTag and as an entry of the open-tag stack. The value is
// unquoted and filled for opening tags only; length counts both brackets, so <b> has length 3.
struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    std::string value;
    std::size_t length = 0;
    TextStyle before;  // the style an opening tag replaced
};

// Largest distance from '<' to '>' that still counts as a tag. Anything longer stays literal,
// which also limits the length of a link id.
constexpr std::size_t kMaxTagLength = 256;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
// Names must be lower case, because the lookup lowers its input and then compares exactly. Keep
// the array size equal to the number of entries: spare slots would have empty names, and an empty
// colour value would match them.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080}, {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff}, {"yellow", 0xffff00},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // UTF-8 bytes can give.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<TagKind> KindOf(std::string_view name) {
    if (name == "color") return TagKind::Color;
    if (name == "b") return TagKind::Bold;
    if (name == "size") return TagKind::Size;
    if (name == "link") return TagKind::Link;
    return std::nullopt;
}

bool HasValue(TagKind kind) { return kind != TagKind::Bold; }

std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The end check refuses trailing characters, as in "12px"; a number too large for int is
    // reported through ec.
    if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > kMaxRichTextSize) return std::nullopt;
    return n;
}

bool ValueIsValid(TagKind kind, std::string_view v) {
    switch (kind) {
        case TagKind::Color: return ParseRichTextColor(v).has_value();
        case TagKind::Size: return ParseSize(v).has_value();
        case TagKind::Link: return !v.empty();
        case TagKind::Bold: break;
    }
    return true;
}

// A well-formed known tag starting at source[at] == '<', or nothing.
std::optional<Tag> ReadTag(std::string_view source, std::size_t at) {
    std::size_t close = source.find('>', at + 1);
    if (close == std::string_view::npos || close - at > kMaxTagLength) return std::nullopt;
    std::string_view body = source.substr(at + 1, close - at - 1);
    // In "a < <b>" the first '<' fails here because its body holds another '<', and the second is
    // then read as a tag by itself.
    if (body.find('<') != std::string_view::npos || body.find('\n') != std::string_view::npos) return std::nullopt;
    Tag tag;
    tag.length = close - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::size_t eq = body.find('=');
    // Without '=' eq is npos and substr yields the whole body. Only the name is lowered, so link
    // ids keep their case.
    auto kind = KindOf(Lower(body.substr(0, eq)));
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    bool valued = eq != std::string_view::npos;
    if (tag.closing || !HasValue(tag.kind)) {
        // Both </color=red> and <b=1> end up here and stay literal.
        if (valued) return std::nullopt;
        return tag;
    }
    if (!valued) return std::nullopt;
    std::string_view value = Unquote(body.substr(eq + 1));
    if (!ValueIsValid(tag.kind, value)) return std::nullopt;
    tag.value = std::string(value);
    return tag;
}

void Apply(const Tag& tag, TextStyle& style) {
    switch (tag.kind) {
        case TagKind::Color: style.color = *ParseRichTextColor(tag.value); break;
        case TagKind::Bold: style.bold = true; break;
        case TagKind::Size: style.size = *ParseSize(tag.value); break;
        case TagKind::Link: style.link = tag.value; break;
    }
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base), style_(base) {}

    std::vector<TextRun> Run(std::string_view source) {
        std::size_t i = 0;
        while (i < source.size()) {
            std::size_t lt = source.find('<', i);
            if (lt == std::string_view::npos) lt = source.size();
            text_.append(source.substr(i, lt - i));
            if (lt == source.size()) break;
            auto tag = ReadTag(source, lt);
            // TakeTag receives a copy, so tag->length can still be read after the tag was moved
            // onto the stack.
            if (tag && TakeTag(*tag)) {
                i = lt + tag->length;
            } else {
                text_.push_back('<');
                i = lt + 1;
            }
        }
        Flush();
        return std::move(runs_);
    }

private:
    // False when the tag has no effect and must stay literal.
    bool TakeTag(Tag tag) {
        if (!tag.closing) {
            // Pending text belongs to the old style, so it must be flushed before style_ changes.
            Flush();
            tag.before = style_;
            Apply(tag, style_);
            open_.push_back(std::move(tag));
            return true;
        }
        auto it = std::find_if(open_.rbegin(), open_.rend(), [&](const Tag& t) { return t.kind == tag.kind; });
        if (it == open_.rend()) return false;
        Flush();
        if (it == open_.rbegin()) {
            style_ = open_.back().before;
            open_.pop_back();
            return true;
        }
        // Closed out of order: the tags above it apply again without it.
        open_.erase(std::next(it).base());
        // The saved styles still contain the removed tag's effect, so they are rebuilt from the
        // base. In <color=red><b>x</color>y</b>, closing the colour leaves only the bold tag, and
        // y is bold in the base colour.
        style_ = base_;
        for (Tag& t : open_) {
            t.before = style_;
            Apply(t, style_);
        }
        return true;
    }

    void Flush() {
        if (text_.empty()) return;
        // A pair of tags around nothing leaves no seam: a<b></b>c becomes one run "ac".
        if (!runs_.empty() && runs_.back().style == style_)
            runs_.back().text += text_;
        else
            runs_.push_back({text_, style_});
        text_.clear();
    }

    TextStyle base_, style_;
    std::vector<Tag> open_;
    std::vector<TextRun> runs_;
    std::string text_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits give an opaque colour; in #ff000080 the last pair sets
        // it to 128/255, about 0.5.
        std::array<float, 4> channels{0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    std::string name = Lower(value);
    for (const auto& named : kNamedColors)
        if (named.name == name)
            return Color{static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f, static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                         static_cast<float>(named.rgb & 0xff) / 255.0f, 1};
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base) { return Parser(base).Run(source); }

}  // namespace engine::ui
