/*
 * Checks the guards that measure a document's size and nesting before anything parses it, once for
 * JSON text and once for MessagePack bytes. Both checks return an empty optional for a document
 * within the limits and otherwise the reason as text. Nested builds the documents at and just past
 * the depth limit for both tests; the MessagePack test encodes them with the JSON library and adds
 * broken byte sequences written by hand.
 */
#include "engine/resources/DocumentLimits.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DocumentLimits;
using Bytes = std::vector<std::uint8_t>;

// Low limits keep the cases on either side of them short: depth 4 passes and 5 fails, 100000 bytes
// is the most and 100001 is too many.
constexpr DocumentLimits kLimits{.maxBytes = 100000, .maxDepth = 4};

// Even levels are objects and odd ones arrays, so both kinds count towards the depth. The closers
// are added in reverse order to match: Nested(3) gives {"k":[{"k":1}]}.
std::string Nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : R"({"k":)";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
}

TEST(DocumentLimits, JsonTextIsMeasuredOutsideItsStrings) {
    struct Case {
        const char* name;
        std::string text;
        bool kept;
    };
    // Several texts are not valid JSON, which is fine because the check measures and does not
    // parse. Closers with nothing open are no error, and the four brackets after them still fit
    // the limit of 4.
    const std::vector<Case> cases = {
        {"at the depth", Nested(4), true},
        {"one deeper", Nested(5), false},
        {"brackets inside a string", Nested(3, R"("[[[[{{{{\"[[[[")"), true},
        {"an escaped quote does not end the string", R"(["\"[[[[[["])", true},
        {"siblings do not add up", "[[1],[2],[3],[4],[5],[6]]", true},
        {"stray closers", "]]]]]][[[[1]]]]", true},
        {"sixty thousand levels", std::string(60000, '['), false},
        {"too large", std::string(100001, ' '), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!kLimits.CheckJsonText(c.text).has_value(), c.kept);
    }
    EXPECT_EQ(*kLimits.CheckJsonText(Nested(5)), "nested deeper than 4 levels");
}

TEST(DocumentLimits, MessagePackIsWalkedWithoutDecoding) {
    auto pack = [](const std::string& json) { return nlohmann::json::to_msgpack(nlohmann::json::parse(json)); };
    // With the byte added below this is 60001 bytes, well under maxBytes, so it is the depth that
    // refuses it and not the size.
    Bytes deep(60000, 0x91);  // sixty thousand arrays of one
    deep.push_back(0xc0);
    Bytes bigArray{0xdd, 0xff, 0xff, 0xff, 0xff, 0x01};  // four billion items announced, one there
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<std::string> broken;
    };
    // The whole message is compared, so a document refused for the wrong reason fails too. The
    // announced count in bigArray has to end as missing bytes and must not be taken at its word.
    const std::vector<Case> cases = {
        {"at the depth", pack(Nested(4)), std::nullopt},
        {"one deeper", pack(Nested(5)), "nested deeper than 4 levels"},
        {"every kind of item", pack(R"({"a":[1,-1,300,-300,70000,5000000000,1.5,"text",null,true,false,[],{}]})"), std::nullopt},
        {"binary and extension items", Bytes{0x92, 0xc4, 0x02, 0xaa, 0xbb, 0xd4, 0x01, 0x02}, std::nullopt},
        {"sixty thousand levels", deep, "nested deeper than 4 levels"},
        {"cut inside a string", Bytes{0xa5, 'a', 'b'}, "the bytes end inside an item"},
        {"cut inside a length", Bytes{0xda, 0x01}, "the bytes end inside an item"},
        {"items announced but missing", bigArray, "the bytes end inside an item"},
        {"a byte that is no item", Bytes{0x91, 0xc1}, "a byte starts no MessagePack item"},
        {"nothing", Bytes{}, "the bytes end inside an item"},
        {"too large", Bytes(100001, 0x01), "larger than 100000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kLimits.CheckMessagePack(c.bytes), c.broken);
    }
}

}  // namespace
