/*
 * Skeleton documents are loaded as JSON text, as a parsed document and as MessagePack bytes, and
 * the results or the logged reasons are compared. A good document must give equal data by either
 * route. A broken one must give null and a single logged error with its exact reason, and size and
 * depth limits must act before decoding. Most tests start from the humanoid document, and a log
 * listener gathers the errors.
 */
#include "TestSkeletons.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine::skeleton {
namespace {

using Json = nlohmann::json;

TEST(SkeletonLoader, TextAndBinaryGiveTheSameSkeleton) {
    std::string text = test::HumanoidDocument().dump(2);
    auto fromText = SkeletonLoader::FromJson(text);
    auto fromBinary = SkeletonLoader::FromBinary(SkeletonLoader::JsonToBinary(text));
    ASSERT_TRUE(fromText);
    ASSERT_TRUE(fromBinary);
    // Whole-structure equality, so a field that only one of the two routes reads would fail here.
    // The checks below then need to look at one result only.
    EXPECT_EQ(*fromText, *fromBinary);

    const SkeletonData& d = *fromText;
    EXPECT_EQ(d.bones.size(), 12u);
    // Parents and slots are held as indexes into the lists, so names are resolved once at load.
    EXPECT_EQ(d.bones[static_cast<std::size_t>(d.FindBone("forearmR"))].parent, d.FindBone("armR"));
    EXPECT_EQ(d.slots[static_cast<std::size_t>(d.FindSlot("hand"))].attachment, "open");
    // A lookup in a skin searches that skin alone: "open" is missing from gold, and Find does not
    // fall back to the default skin.
    EXPECT_EQ(d.FindSkin("gold")->Find(d.FindSlot("hand"), "open"), nullptr);
    const Animation& punch = *d.FindAnimation("punch");
    EXPECT_EQ(punch.duration, 0.5f);
    EXPECT_EQ(punch.events.size(), 2u);
    EXPECT_EQ(punch.events[1].stringValue, "heavy");
    EXPECT_EQ(d.FindAnimation("idle")->duration, 1.0f);  // from its last key
    EXPECT_EQ(d.FindAnimation("run")->bones[1].keys[0].curve.type, Curve::Type::Bezier);
}

TEST(SkeletonLoader, ScaleMultipliesLengthsAndPositionsOnly) {
    // With a scale of 2, a torso length of 30 becomes 60, its y of 4 becomes 8 and the polygon
    // corner (32, -12) becomes (64, -24).
    auto data = SkeletonLoader::FromDocument(test::HumanoidDocument(), 2);
    ASSERT_TRUE(data);
    const BoneData& torso = data->bones[static_cast<std::size_t>(data->FindBone("torso"))];
    EXPECT_EQ(torso.y, 8);
    EXPECT_EQ(torso.length, 60);
    // Angles must not be scaled, or the torso would end up at 180.
    EXPECT_EQ(torso.rotation, 90);
    const Skin& skin = *data->DefaultSkin();
    EXPECT_EQ(skin.Find(data->FindSlot("hitPoint"), "GameHitPoint")->As<PointAttachment>()->x, 28);
    const auto* torsoShape = skin.Find(data->FindSlot("torso"), "torso")->As<ShapeAttachment>();
    EXPECT_EQ(torsoShape->points[1], (Vector2{64, -24}));
    const auto& hipKeys = data->FindAnimation("punch")->bones[1].keys;
    // Translation keys scale along with the setup pose; otherwise animated offsets would be half
    // the size the enlarged skeleton needs.
    EXPECT_EQ(hipKeys[1].x, 20);
}

// One edit that spoils a good document, with the reason the loader must log for it.
struct BrokenCase {
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* reason;
};

// Returns a reference into the document, so edits through it change the document itself. When no
// bone has the name, the document is returned instead and the edit lands on its top level, so
// names passed here must exist.
Json& Bone(Json& doc, const char* name) {
    for (auto& b : doc["bones"])
        if (b["name"] == name) return b;
    return doc;
}

TEST(SkeletonLoader, BrokenDocumentsFailCleanly) {
    // Each case breaks one rule, so the reason logged can come only from that rule. Bones must be
    // listed parents first, which is why giving the second bone the parent "shinL" fails even
    // though that bone exists. Key times may not go backwards, and a draw order must name every
    // slot exactly once, so both a missing and a doubled slot are refused. An event's 1 << 40 is
    // whole but does not fit in 32 bits.
    const std::vector<BrokenCase> cases = {
        {"document is a list", [](Json& d) { d = Json::array(); }, "the document is not an object"},
        {"no bones", [](Json& d) { d.erase("bones"); }, "the skeleton has no bones"},
        {"bones not a list", [](Json& d) { d["bones"] = 5; }, "a list field has the wrong type"},
        {"bone entry not an object", [](Json& d) { d["bones"].push_back("tail"); }, "a list entry is not an object"},
        {"bone without a name", [](Json& d) { Bone(d, "head").erase("name"); }, "a required text field is missing"},
        {"bone name is a number", [](Json& d) { Bone(d, "head")["name"] = 7; }, "a text field has the wrong type"},
        {"two bones named alike", [](Json& d) { Bone(d, "head")["name"] = "torso"; }, "two bones have the same name"},
        {"unknown parent", [](Json& d) { Bone(d, "head")["parent"] = "neck"; }, "a bone's parent is unknown or comes after it"},
        {"parent after its child", [](Json& d) { d["bones"][1]["parent"] = "shinL"; }, "a bone's parent is unknown or comes after it"},
        {"bone x is text", [](Json& d) { Bone(d, "head")["x"] = "32"; }, "a number field has the wrong type"},
        {"bone x is not finite", [](Json& d) { Bone(d, "head")["x"] = NAN; }, "a number is not finite"},
        {"slot names an unknown bone", [](Json& d) { d["slots"][0]["bone"] = "wing"; }, "a slot names an unknown bone"},
        {"slot without a bone", [](Json& d) { d["slots"][0].erase("bone"); }, "a required text field is missing"},
        {"two slots named alike", [](Json& d) { d["slots"][1]["name"] = "armL"; }, "two slots have the same name"},
        {"setup attachment in no skin", [](Json& d) { d["slots"][0]["attachment"] = "wing"; }, "a slot's setup attachment is in no skin"},
        {"colour too short", [](Json& d) { d["slots"][0]["color"] = "fff"; }, "a colour is not hex text"},
        {"colour not hex", [](Json& d) { d["slots"][0]["color"] = "ggffffff"; }, "a colour is not hex text"},
        {"skin names an unknown slot", [](Json& d) { d["skins"]["gold"]["tail"] = Json::object(); }, "a skin names an unknown slot"},
        {"attachment type unknown", [](Json& d) { d["skins"]["default"]["head"]["head"]["type"] = "star"; }, "an attachment type is unknown"},
        {"attachment without a type", [](Json& d) { d["skins"]["default"]["head"]["head"].erase("type"); }, "a required text field is missing"},
        {"polygon of two points", [](Json& d) { d["skins"]["default"]["torso"]["torso"]["points"] = {0, 0, 1, 1}; }, "a polygon needs three points or more"},
        {"polygon with an odd count", [](Json& d) { d["skins"]["default"]["torso"]["torso"]["points"] = {0, 0, 1, 1, 2, 2, 3}; }, "a polygon needs three points or more"},
        {"animation names an unknown bone", [](Json& d) { d["animations"]["idle"]["bones"]["tail"] = Json::object(); }, "an animation names an unknown bone"},
        {"bone timeline kind unknown", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["spin"] = Json::array(); }, "a bone timeline kind is unknown"},
        {"timeline not a list", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"] = Json::object(); }, "a timeline is not a list"},
        {"keys out of time order", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"][2]["time"] = 0.25; }, "keys are not in time order"},
        {"key without a time", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"][1].erase("time"); }, "a required number field is missing"},
        {"negative key time", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"][0]["time"] = -1; }, "a key's time is negative"},
        {"curve name unknown", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"][0]["curve"] = "smooth"; }, "a curve name is unknown"},
        {"bezier of three numbers", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"][0]["curve"] = {0, 0, 1}; }, "a bezier curve needs four numbers"},
        {"bezier x past 1", [](Json& d) { d["animations"]["idle"]["bones"]["torso"]["rotate"][0]["curve"] = {1.5, 0, 1, 1}; }, "a bezier curve's x is outside 0 to 1"},
        {"animation names an unknown slot", [](Json& d) { d["animations"]["punch"]["slots"]["tail"] = Json::object(); }, "an animation names an unknown slot"},
        {"slot timeline kind unknown", [](Json& d) { d["animations"]["punch"]["slots"]["hand"]["blink"] = Json::array(); }, "a slot timeline kind is unknown"},
        {"attachment key in no skin", [](Json& d) { d["animations"]["punch"]["slots"]["hand"]["attachment"][0]["name"] = "claw"; }, "an attachment key is in no skin"},
        {"draw order misses a slot", [](Json& d) { d["animations"]["punch"]["drawOrder"][0]["order"].erase(0); }, "a draw order is not every slot once"},
        {"draw order repeats a slot", [](Json& d) { d["animations"]["punch"]["drawOrder"][0]["order"][0] = "head"; }, "a draw order is not every slot once"},
        {"event key names an unknown event", [](Json& d) { d["animations"]["punch"]["events"][0]["name"] = "kick"; }, "an animation names an unknown event"},
        {"event int is a fraction", [](Json& d) { d["events"]["hit"]["int"] = 1.5; }, "a whole-number field has the wrong type"},
        {"event int too large", [](Json& d) { d["events"]["hit"]["int"] = 1LL << 40; }, "a whole number is too large"},
        {"negative duration", [](Json& d) { d["animations"]["idle"]["duration"] = -1; }, "an animation's duration is negative"},
    };
    // The errors are expected, so they are kept off the console; the listener still receives them.
    // The setting is global and must be turned back on at the end.
    Log::SetConsoleEnabled(false);
    std::vector<std::string> errors;
    // The listener stays registered through this handle, so it has to be held for the whole test.
    // The text is a view, and the vector makes its own copy.
    auto listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case, so that breaks don't pile up and hide one another.
        Json doc = test::HumanoidDocument();
        c.breakIt(doc);
        errors.clear();
        EXPECT_EQ(SkeletonLoader::FromDocument(doc), nullptr);
        // The same broken document goes through the binary route too. MessagePack can carry a NaN,
        // whereas JSON text has no way to write one, so that case reaches both loaders intact.
        EXPECT_EQ(SkeletonLoader::FromBinary(Json::to_msgpack(doc)), nullptr);
        // Two equal entries, one from each loader. This also proves that a document is rejected at
        // its first problem, with no further errors after it.
        EXPECT_EQ(errors, std::vector<std::string>(2, std::string("Skeleton data rejected: ") + c.reason));
    }
    errors.clear();
    auto bytes = SkeletonLoader::JsonToBinary(test::HumanoidDocument().dump());
    // Cutting the bytes in half ends them in the middle of a value.
    bytes.resize(bytes.size() / 2);
    EXPECT_EQ(SkeletonLoader::FromBinary(bytes), nullptr);
    EXPECT_EQ(SkeletonLoader::FromJson("{ \"bones\": [ "), nullptr);
    EXPECT_TRUE(SkeletonLoader::JsonToBinary("{ oops").empty());
    // Three failing calls but two errors: JsonToBinary signals bad text by its empty result alone
    // and logs nothing.
    EXPECT_EQ(errors, (std::vector<std::string>{"Skeleton data rejected: the bytes end inside an item",
                                                "Skeleton data rejected: the text is not JSON"}));
    Log::SetConsoleEnabled(true);
}

// Nesting that would run the decoders out of stack is refused on the raw bytes, as is a document too large.
TEST(SkeletonLoader, DeepOrHugeDocumentsAreRefusedBeforeDecoding) {
    Log::SetConsoleEnabled(false);
    std::vector<std::string> errors;
    auto listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // In MessagePack each of these bytes opens a list of one item, and the last byte is the
    // innermost value. The buffer is well formed, so only its depth can get it refused.
    std::vector<std::uint8_t> deepBinary(60000, 0x91);
    deepBinary.push_back(0xc0);
    // The deep part starts inside a bone's number field and is never closed. The expected reason
    // is still the nesting, which shows that depth is checked before the text is parsed.
    std::string deepText = R"({"bones":[{"name":"root","x":)" + std::string(60000, '[');
    std::vector<std::uint8_t> hugeBinary = SkeletonLoader::JsonToBinary(test::HumanoidDocument().dump());
    // A good document padded to one byte past the limit, the smallest size that must be refused.
    hugeBinary.resize(SkeletonLoader::kMaxBytes + 1, 0xc0);

    EXPECT_EQ(SkeletonLoader::FromBinary(deepBinary), nullptr);
    EXPECT_EQ(SkeletonLoader::FromJson(deepText), nullptr);
    EXPECT_TRUE(SkeletonLoader::JsonToBinary(deepText).empty());
    EXPECT_EQ(SkeletonLoader::FromBinary(hugeBinary), nullptr);
    // JsonToBinary refuses the deep text without logging, so the four calls leave three errors.
    EXPECT_EQ(errors, (std::vector<std::string>{"Skeleton data rejected: nested deeper than 32 levels",
                                                "Skeleton data rejected: nested deeper than 32 levels",
                                                "Skeleton data rejected: larger than 4194304 bytes"}));
    // An ordinary document must still pass the same limits after the refusals.
    EXPECT_TRUE(SkeletonLoader::FromBinary(SkeletonLoader::JsonToBinary(test::HumanoidDocument().dump())));
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine::skeleton
