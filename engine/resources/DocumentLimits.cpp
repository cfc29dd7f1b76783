/*
 * Both checks compare the size first, then walk the raw input from front to back and return a
 * reason as soon as a limit is passed. The JSON check counts brackets outside strings. The
 * MessagePack check reads item headers and keeps its open containers in a vector, so deep input
 * uses no call stack. Inside the scan a failing step stores its reason and returns false, which
 * Run turns into the result.
 */
#include "engine/resources/DocumentLimits.h"

#include <vector>

namespace engine {
namespace {

std::string TooDeep(int maxDepth) { return "nested deeper than " + std::to_string(maxDepth) + " levels"; }
std::string TooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Reads MessagePack item headers one after another without recursing: `pending` holds, per open array or
// map, how many items it still owes.
class MessagePackScan {
public:
    MessagePackScan(std::span<const std::uint8_t> bytes, int maxDepth) : bytes_(bytes), maxDepth_(maxDepth) {}

    std::optional<std::string> Run() {
        // The first entry owes the single root item. For the bytes 0x92 0x01 0x02 the stack goes
        // {1}, {0, 2}, {0, 1}, {0, 0}, {0} and then empty.
        std::vector<std::uint64_t> pending{1};
        while (!pending.empty()) {
            if (pending.back() == 0) {
                pending.pop_back();
                continue;
            }
            --pending.back();
            std::uint64_t children = 0;
            bool container = false;
            if (!Item(children, container)) return std::string(broken_);
            if (!container) continue;
            pending.push_back(children);
            // The entry for the root item is no level, hence the minus one. With a limit of 32 the
            // 33rd open container is refused, even if it is empty.
            if (static_cast<int>(pending.size()) - 1 > maxDepth_) return TooDeep(maxDepth_);
        }
        return std::nullopt;
    }

private:
    bool Take(std::size_t n) {
        // pos_ stays within the size, so this subtraction cannot wrap, whereas pos_ + n could.
        if (bytes_.size() - pos_ < n) return Fail("the bytes end inside an item");
        pos_ += n;
        return true;
    }
    // A big-endian length of n bytes.
    bool Length(std::size_t n, std::uint64_t& out) {
        if (bytes_.size() - pos_ < n) return Fail("the bytes end inside an item");
        out = 0;
        // The bytes 0x01 0x02 give 1 * 256 + 2 = 258.
        for (std::size_t i = 0; i < n; ++i) out = (out << 8) | bytes_[pos_++];
        return true;
    }
    bool Skip(std::size_t lengthBytes, std::size_t extra) {
        std::uint64_t n = 0;
        if (!Length(lengthBytes, n)) return false;
        // Tested before extra is added, so the sum below cannot wrap. Take then checks the full
        // amount, including the type byte that extensions have on top of their length.
        if (n > bytes_.size() - pos_) return Fail("the bytes end inside an item");
        return Take(static_cast<std::size_t>(n) + extra);
    }
    bool Fail(const char* why) {
        broken_ = why;
        return false;
    }

    bool Item(std::uint64_t& children, bool& container) {
        if (pos_ >= bytes_.size()) return Fail("the bytes end inside an item");
        const std::uint8_t b = bytes_[pos_++];
        auto open = [&](std::uint64_t n) {
            children = n;
            container = true;
            return true;
        };
        if (b <= 0x7f || b >= 0xe0) return true;  // fixed integers
        // A map entry is a key and a value, so it counts as two items: 0x82 opens a container that
        // owes 4.
        if (b <= 0x8f) return open(2u * (b & 0x0fu));
        if (b <= 0x9f) return open(b & 0x0fu);
        if (b <= 0xbf) return Take(b & 0x1fu);
        std::uint64_t n = 0;
        switch (b) {
            case 0xc0: case 0xc2: case 0xc3: return true;
            case 0xc4: return Skip(1, 0);
            case 0xc5: return Skip(2, 0);
            case 0xc6: return Skip(4, 0);
            case 0xc7: return Skip(1, 1);
            case 0xc8: return Skip(2, 1);
            case 0xc9: return Skip(4, 1);
            case 0xca: return Take(4);
            case 0xcb: return Take(8);
            case 0xcc: case 0xd0: return Take(1);
            case 0xcd: case 0xd1: return Take(2);
            case 0xce: case 0xd2: return Take(4);
            case 0xcf: case 0xd3: return Take(8);
            // Fixed-size extensions put a type byte before their 1, 2, 4, 8 or 16 data bytes, so
            // each takes one byte more than its data.
            case 0xd4: return Take(2);
            case 0xd5: return Take(3);
            case 0xd6: return Take(5);
            case 0xd7: return Take(9);
            case 0xd8: return Take(17);
            case 0xd9: return Skip(1, 0);
            case 0xda: return Skip(2, 0);
            case 0xdb: return Skip(4, 0);
            case 0xdc: return Length(2, n) && open(n);
            case 0xdd: return Length(4, n) && open(n);
            case 0xde: return Length(2, n) && open(2 * n);
            // n is 64 bits wide, so doubling a 32-bit count cannot overflow. Nothing is allocated
            // for the count; a false one runs into the end of the bytes instead.
            case 0xdf: return Length(4, n) && open(2 * n);
            // Only 0xc1 gets here.
            default: return Fail("a byte starts no MessagePack item");
        }
    }

    std::span<const std::uint8_t> bytes_;
    int maxDepth_;
    std::size_t pos_ = 0;
    const char* broken_ = "";
};

}  // namespace

// Measures without validating: it does not match bracket kinds and ignores a surplus closing
// bracket, leaving malformed text to the parser.
std::optional<std::string> DocumentLimits::CheckJsonText(std::string_view text) const {
    if (text.size() > maxBytes) return TooLarge(maxBytes);
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string. A
            // backslash as the last character moves i past the end, which just ends the loop.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return TooDeep(maxDepth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DocumentLimits::CheckMessagePack(std::span<const std::uint8_t> bytes) const {
    if (bytes.size() > maxBytes) return TooLarge(maxBytes);
    return MessagePackScan(bytes, maxDepth).Run();
}

}  // namespace engine
