/*
 * Builds UI trees from JSON layouts and checks where elements land, which components they get and
 * what is logged for bad input. BuildChildren wraps a list of elements in a root that fills the
 * canvas and builds it with a small test theme; the returned view finds elements by
 * slash-separated paths. Errors are compared by count and text, so a test has to clear the
 * collected list before the step it measures. The theme parser is also tested by itself, with its
 * own log listener. Textures and resource roots are shared beyond a single test and are put back
 * afterwards.
 */
#include "engine/ui/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextures.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/UiTheme.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace uitest;
using Corvane::UI::UiLayout;
using Corvane::UI::UiLayoutView;
using Corvane::UI::UiSlotBuilders;
using Corvane::UI::UiTheme;
using nlohmann::json;

// Three entries are bad on purpose: the colour broken, the type size zero and the panel style bad,
// whose fill names no colour. Reading the theme logs one error for each, so adding another bad
// entry changes the list expected in UiThemeTest.
const json kTheme = json::parse(R"({
  "palette": { "gold": [1, 0.8, 0.2], "ink": "#10204080", "broken": [1, "x", 0] },
  "type": { "title": 64, "zero": 0 },
  "panels": { "card": { "fill": "gold", "border": "ink", "borderWidth": 6, "radius": 20 }, "bad": { "fill": "nowhere" } },
  "buttons": { "ok": { "fill": "gold", "radius": 30, "pressed": [0.5, 0.5, 0.5] } },
  "cards": { "gold": "gold" }
})");

class UiLayoutTest : public UiFixture {
protected:
    // The theme member is read before this body runs, so its errors are already in the list and
    // can be dropped here.
    UiLayoutTest() { errors.clear(); }  // the test theme's own bad entries
    // Registered textures outlive the layout that made them, so they are cleared before another
    // test can find them.
    ~UiLayoutTest() override { UiTextures::Clear(); }

    // A layout whose root fills the canvas and holds the given elements.
    UiLayoutView BuildChildren(const json& children, const json& parts = json::object(), const UiSlotBuilders& slots = {}) {
        json document{{"parts", parts}, {"root", {{"name", "Screen"}, {"stretch", true}, {"children", children}}}};
        return UiLayout::Build(document, "UI/Test", canvas->transform(), slots, theme);
    }
    // For tests that ask about one message and leave other errors aside.
    bool Logged(std::string_view part) const {
        return std::any_of(errors.begin(), errors.end(), [part](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    UiTheme theme = UiTheme::FromJson(kTheme, "UI/TestTheme");
    Canvas* canvas = MakeCanvas("Canvas");
};

TEST_F(UiLayoutTest, AnchorsPivotsAndNestingPlaceElementsAtEveryScreenSize) {
    struct Case {
        const char* what;
        const char* element;
        const char* path;
        Rect expected;  // canvas units of the 1920 x 1080 reference
    };
    // Offsets move the pivot from the anchor, with y upwards. In the top-right case x is 1920 - 10
    // - 100 = 1810 and y is 1080 - 20 - 50 = 1010. On the bottom edge x is 0.25 x 1920 - 50 = 430.
    // The four insets are left, bottom, right and top, so the width is 1920 - 10 - 30 = 1880 and
    // the height 1080 - 20 - 40 = 1020.
    const Case cases[] = {
        {"centred by default", R"({"name": "A", "size": [200, 100]})", "A", {860, 490, 200, 100}},
        {"top-right corner, pivot there", R"({"name": "A", "anchor": [1, 1], "pivot": [1, 1], "offset": [-10, -20], "size": [100, 50]})", "A",
         {1810, 1010, 100, 50}},
        {"standing on the bottom edge", R"({"name": "A", "anchor": [0.25, 0], "pivot": [0.5, 0], "size": [100, 300]})", "A", {430, 0, 100, 300}},
        {"stretched less an inset", R"({"name": "A", "stretch": true, "inset": [10, 20, 30, 40]})", "A", {10, 20, 1880, 1020}},
        {"anchors apart", R"({"name": "A", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 100]})", "A", {0, 490, 1920, 100}},
        {"nested in a corner group",
         R"({"name": "G", "anchor": [0, 0], "pivot": [0, 0], "size": [400, 200],
             "children": [{"name": "In", "anchor": [1, 1], "pivot": [1, 1], "size": [100, 50], "offset": [-5, -5]}]})",
         "G/In", {295, 145, 100, 50}},
        {"a group in a group",
         R"({"name": "G", "stretch": true, "inset": 100,
             "children": [{"name": "H", "stretch": true, "inset": 50, "children": [{"name": "In", "size": [10, 10]}]}]})",
         "G/H/In", {955, 535, 10, 10}},
    };
    // Both sizes have the reference's shape, so one factor serves x and y: at 1280 x 720 it is
    // 2/3, and an expected width of 300 becomes 200 pixels.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        testsupport::ScreenSize size(w, h);
        float scale = static_cast<float>(h) / 1080.0f;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(w));
            UiLayoutView view = BuildChildren(json::array({json::parse(c.element)}));
            auto* rect = view.Get<RectTransform>(c.path);
            ASSERT_NE(rect, nullptr);
            Rect e = c.expected;
            EXPECT_TRUE(RectNear(rect->WorldRect(), {e.x * scale, e.y * scale, e.width * scale, e.height * scale}, 0.05f));
            Destroy(view.root());
            Tick();
        }
    }
    // The message is evaluated only when the check fails, and then the list has a first entry, so
    // front() isn't called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UiLayoutTest, EveryKindGetsItsParts) {
    bool slotFilled = false;
    // A slot is filled by the builder registered under the element's name, which is called with
    // the slot's object during the build.
    UiSlotBuilders slots{{"Slot", [&slotFilled](engine::GameObject* slot) { slotFilled = slot->name() == "Slot"; }}};
    UiLayoutView view = BuildChildren(json::parse(R"([
      { "name": "Group" },
      { "name": "Panel", "kind": "panel", "style": "card", "size": [100, 50] },
      { "name": "Image", "kind": "image", "texture": "Generated/Dot", "preserveAspect": true, "fill": "right" },
      { "name": "Shape", "kind": "shape", "color": "ink", "alpha": 0.25, "radius": 8 },
      { "name": "Label", "kind": "label", "text": "HI", "fontSize": "title", "align": "left", "bold": false, "shadow": 4 },
      { "name": "Button", "kind": "button", "style": "ok" },
      { "name": "Row", "kind": "layout", "layout": "horizontal", "spacing": 12, "padding": [1, 2, 3, 4] },
      { "name": "Grid", "kind": "scrollgrid", "cellSize": [50, 60], "columns": 3,
        "children": [ { "name": "A", "size": [1, 1] }, { "name": "B" }, { "name": "C" }, { "name": "D" } ] },
      { "name": "Mask", "kind": "mask" },
      { "name": "Slot", "kind": "slot" },
      { "name": "Hidden", "kind": "panel", "active": false }
    ])"), json::object(), slots);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // An element without a kind is a bare group and draws nothing.
    EXPECT_EQ(view.Find("Group")->GetComponent<Graphic>(), nullptr);
    auto* panel = view.Get<Image>("Panel");
    EXPECT_TRUE(panel->raycastTarget_);
    EXPECT_EQ(panel->color, (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(panel->cornerRadius, 20);
    // The rim is a sibling of the panel, not its child: it sits one index earlier and so is drawn
    // behind it.
    engine::Transform* border = view.root()->transform()->Find("PanelBorder");
    ASSERT_NE(border, nullptr) << "the style's rim, just behind the panel";
    EXPECT_EQ(border->GetSiblingIndex() + 1, panel->transform()->GetSiblingIndex());
    // The centred 100 x 50 panel starts at (910, 515). A border of 6 on each side gives (904, 509)
    // and 112 x 62, and the corner radius grows along, 20 + 6 = 26.
    EXPECT_TRUE(RectNear(RectTransform::Ensure(border->gameObject())->WorldRect(), {904, 509, 112, 62}));
    EXPECT_EQ(border->gameObject()->GetComponent<Image>()->cornerRadius, 26);

    // Plain images let taps through, unlike panels and buttons. Giving a fill direction also turns
    // the image into a filled one.
    auto* image = view.Get<Image>("Image");
    EXPECT_FALSE(image->raycastTarget_);
    EXPECT_EQ(image->sprite.texture, "Generated/Dot");
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_EQ(image->fillOrigin, static_cast<int>(OriginHorizontal::Right));
    // The element's alpha replaces the one in the colour: ink carries 128 / 255, about 0.5, and
    // 0.25 comes out.
    EXPECT_NEAR(view.Get<Image>("Shape")->color.a, 0.25f, 1e-6f);

    auto* label = view.Get<Text>("Label");
    EXPECT_EQ(label->text, "HI");
    // The size is given as the theme's name title and resolves to 64.
    EXPECT_EQ(label->fontSize, 64);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleLeft);
    EXPECT_FALSE(label->bold);
    EXPECT_FALSE(label->raycastTarget_);
    ASSERT_NE(view.root()->transform()->Find("LabelShadow"), nullptr);

    auto* button = view.Get<engine::ui::Button>("Button");
    EXPECT_EQ(button->colors_.pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(view.Get<Image>("Button")->raycastTarget_);
    auto* row = view.Get<HorizontalLayoutGroup>("Row");
    EXPECT_EQ(row->spacing_, 12);
    // The fourth padding number is the bottom, whereas in an inset the bottom comes second.
    EXPECT_EQ(row->padding.bottom, 4);

    auto* scroll = view.Get<ScrollRect>("Grid");
    ASSERT_TRUE(scroll->content_);
    EXPECT_TRUE(scroll->vertical_);
    EXPECT_NE(view.Find("Grid")->GetComponent<RectMask2D>(), nullptr);
    // The children hang under the scroll content, one level deeper in the tree, but the view still
    // finds them directly under Grid.
    EXPECT_EQ(scroll->content_->transform()->childCount(), 4);
    EXPECT_TRUE(view.Has("Grid/C")) << "children keep their paths under the grid";
    // Three columns of 50 make 150. Four children need two rows of 60, which makes 120.
    EXPECT_EQ(scroll->content_->sizeDelta_, (Vector2{150, 120}));
    EXPECT_NE(view.Get<RectMask2D>("Mask"), nullptr);
    EXPECT_TRUE(slotFilled);
    EXPECT_FALSE(view.Find("Hidden")->activeSelf());
}

TEST_F(UiLayoutTest, PartsAreCopiedWithTheirUsersFieldsOnTop) {
    json parts = json::parse(R"({ "Row": { "name": "Row", "kind": "panel", "size": [300, 80], "color": "gold",
      "children": [ { "name": "Icon", "kind": "shape", "children": [ { "name": "Text", "kind": "label", "text": "?" } ] } ] } })");
    // First changes a text two levels down in its copy, and Second must still have the part's own
    // question mark, so the copies don't share their data. Second also sets a path the part
    // doesn't have, which is logged while the rest is applied.
    UiLayoutView view = BuildChildren(json::parse(R"([
      { "name": "First", "use": "Row", "offset": [0, 100], "set": { "Icon/Text": { "text": "A" } } },
      { "name": "Second", "use": "Row", "color": "ink", "set": { "Icon": { "color": "ink" }, "Nowhere": { "text": "B" } } }
    ])"), parts);
    EXPECT_EQ(view.Get<Text>("First/Icon/Text")->text, "A");
    EXPECT_EQ(view.Get<Text>("Second/Icon/Text")->text, "?");
    // The size comes from the part and the offset from its user: x is 960 - 150 = 810, y is 540 +
    // 100 - 40 = 600.
    EXPECT_TRUE(RectNear(view.Get<RectTransform>("First")->WorldRect(), {810, 600, 300, 80}));
    EXPECT_EQ(view.Get<Image>("First")->color, (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(view.Get<Image>("Second/Icon")->color, theme.Color("ink"));
    // Asserted first, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Second' sets 'Nowhere'"), std::string::npos) << errors[0];
}

// A name the file has not comes from the shared kit; the file's own part of that name wins.
TEST_F(UiLayoutTest, PartsNotInTheFileComeFromTheKit) {
    UiLayoutView kitted = BuildChildren(json::parse(R"([{ "name": "Bar", "use": "TopBar" }])"));
    EXPECT_TRUE(kitted.Has("Bar/SoftCurrency/SoftCurrencyText"));
    EXPECT_FALSE(Logged("unknown part"));
    // The file's part replaces the kit's whole; the two aren't merged, so none of the kit's
    // children appear.
    json own = json::parse(R"({ "TopBar": { "kind": "label", "text": "mine" } })");
    UiLayoutView mine = BuildChildren(json::parse(R"([{ "name": "Bar", "use": "TopBar" }])"), own);
    EXPECT_EQ(mine.Get<Text>("Bar")->text, "mine");
    EXPECT_FALSE(mine.Has("Bar/SoftCurrency"));
}

TEST_F(UiLayoutTest, BadElementsLogOneLineNamingTheFileAndElementAndTheRestBuilds) {
    struct Case {
        const char* what;
        const char* element;
        const char* logged;  // part of the one line
        const char* built;   // the path that exists after, or empty when the element is skipped
    };
    // Two kinds of fault. Without a usable name, kind, size or object the element is skipped and
    // built is empty. With a wrong value in another field, or an unknown part, it is still built
    // with a fallback. A bad child is skipped without taking its parent or siblings along.
    const Case cases[] = {
        {"no name", R"({"kind": "panel"})", "element '?' has no name, skipped", ""},
        {"unknown kind", R"({"name": "A", "kind": "sprocket"})", "UI/Test: element 'A' has an unknown kind, skipped", ""},
        {"negative size", R"({"name": "A", "size": [-5, 10]})", "element 'A' has a negative size, skipped", ""},
        {"not an object", R"("A")", "is not an object, skipped", ""},
        {"unknown theme colour", R"({"name": "A", "kind": "panel", "color": "mauve"})", "element 'A': unknown theme colour 'mauve'", "A"},
        {"unknown type size", R"({"name": "A", "kind": "label", "fontSize": "huge"})", "unknown theme type size 'huge'", "A"},
        {"unknown style", R"({"name": "A", "kind": "button", "style": "shiny"})", "unknown theme button style 'shiny'", "A"},
        {"a size that is no pair", R"({"name": "A", "size": "big"})", "element 'A' has a wrong 'size'", "A"},
        {"a wrong alignment", R"({"name": "A", "kind": "label", "align": "sideways"})", "element 'A' has a wrong 'align'", "A"},
        {"unknown part", R"({"name": "A", "use": "Nothing"})", "element 'A' uses an unknown part", "A"},
        {"a bad child in a good parent", R"({"name": "A", "children": [{"name": "B", "size": [1, -1]}, {"name": "C"}]})",
         "element 'A/B' has a negative size", "A/C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of one below belongs to this element alone.
        errors.clear();
        // The good element comes after the bad one, which shows that the build goes on past a
        // fault.
        UiLayoutView view = BuildChildren(json::array({json::parse(c.element), json{{"name", "After"}}}));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        // An empty path stands for a skipped element, for which there is nothing to look up.
        if (*c.built) {
            EXPECT_TRUE(view.Has(c.built));
        }
        EXPECT_TRUE(view.Has("After")) << "the rest of the layout builds";
        Destroy(view.root());
    }
    // What an unknown name falls back to.
    errors.clear();
    UiLayoutView view = BuildChildren(json::parse(R"([{ "name": "A", "kind": "label", "fontSize": "huge", "color": "mauve" }])"));
    EXPECT_EQ(view.Get<Text>("A")->fontSize, UiTheme::kDefaultFontSize);
    EXPECT_EQ(view.Get<Text>("A")->color, Color::White());
}

TEST_F(UiLayoutTest, ADocumentThatIsMissingOrNoLayoutGivesAnEmptyNamedRoot) {
    // A null document, an array, and an object that has parts but no root.
    for (const json& document : {json(), json::array({1, 2}), json{{"parts", {}}}}) {
        errors.clear();
        UiLayoutView view = UiLayout::Build(document, "UI/Popup/Broken", canvas->transform(), {}, theme);
        ASSERT_NE(view.root(), nullptr);
        // The root takes its name from the last piece of the path, so callers get a usable object
        // even from a broken document.
        EXPECT_EQ(view.root()->name(), "Broken");
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("UI/Popup/Broken"), std::string::npos) << errors[0];
    }
    errors.clear();
    // The overload that loads by path; a missing file also yields a named, empty root.
    UiLayoutView missing = UiLayout::Build("UI/NoSuchScreen", canvas->transform());
    EXPECT_EQ(missing.root()->name(), "NoSuchScreen");
    EXPECT_FALSE(errors.empty());
}

TEST_F(UiLayoutTest, LookupsThatFailLogTheFileAndPathAndGiveNull) {
    // Three ways to fail follow: no such path, an element without the asked component, and a
    // collection under a missing parent. Each logs one line and gives null or an empty list.
    UiLayoutView view = BuildChildren(json::parse(R"([{ "name": "Panel", "children": [ { "name": "Label", "kind": "label" } ] }])"));
    EXPECT_NE(view.Get<Text>("Panel/Label"), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(view.Get<Text>("Panel/Nothing"), nullptr);
    EXPECT_EQ(view.Get<engine::ui::Button>("Panel/Label"), nullptr);
    std::vector<engine::Ref<Text>> list;
    view.Collect<Text>("Gone", list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "UI/Test: element 'Panel/Nothing' is missing");
    EXPECT_EQ(errors[1], "UI/Test: element 'Panel/Label' has not the asked part");
}

TEST_F(UiLayoutTest, GeneratedTexturesAreRegisteredOnceAndBadRecipesSkipped) {
    // Five recipes are good. TestHuge asks for too large a size and TestOdd for a kind that
    // doesn't exist, so two errors are expected and neither name is registered.
    json document = json::parse(R"({
      "textures": { "Generated/TestDisc": { "kind": "circle", "size": 16, "color": "gold" },
                    "Generated/TestRing": { "kind": "ring", "size": 16, "band": 0.2 },
                    "Generated/TestSky": { "kind": "gradient", "size": [2, 8], "from": "ink", "to": "#ffffff" },
                    "Generated/TestNoise": { "kind": "noise", "size": [8, 8], "seed": 3, "cell": 2 },
                    "Generated/TestHuge": { "kind": "circle", "size": 100000 },
                    "Generated/TestStar": { "kind": "star", "size": 16, "points": 5 },
                    "Generated/TestOdd": { "kind": "spiral", "size": 8 } },
      "root": { "name": "Screen" } })");
    UiLayout::Build(document, "UI/Test", canvas->transform(), {}, theme);
    for (const char* made : {"Generated/TestDisc", "Generated/TestRing", "Generated/TestSky", "Generated/TestNoise", "Generated/TestStar"})
        EXPECT_TRUE(UiTextures::IsRegistered(made)) << made;
    EXPECT_FALSE(UiTextures::IsRegistered("Generated/TestHuge"));
    EXPECT_FALSE(UiTextures::IsRegistered("Generated/TestOdd"));
    EXPECT_EQ(errors.size(), 2u);
    auto disc = UiTextures::Find("Generated/TestDisc");
    // The same document again: finding an equal texture shows that the registered one is kept and
    // not made anew.
    UiLayout::Build(document, "UI/Test", canvas->transform(), {}, theme);
    EXPECT_EQ(UiTextures::Find("Generated/TestDisc"), disc) << "made once";
}

TEST_F(UiLayoutTest, AFileIsReadOnceSoItsFaultsAreLoggedOnceAndAReloadReadsItAgain) {
    // The roots are shared by the whole process. This copy is put back at the end.
    auto saved = engine::Resources::Roots();
    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kiclash-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "UI");
    // The stream is a temporary, closed at the end of the statement, so the file is fully written
    // before the first build reads it.
    std::ofstream(folder / "UI" / "Odd.json")
        << R"({ "root": { "name": "Odd", "children": [ { "name": "Cog", "kind": "sprocket" }, { "name": "Fine" } ] } })";
    engine::Resources::SetRoots({folder});
    engine::Resources::ClearCache();
    // Three builds but a single logged fault: the later ones use what the first read. Fine being
    // there shows that the bad element didn't stop its neighbour.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(UiLayout::Build("UI/Odd", canvas->transform()).Has("Fine"));
    EXPECT_EQ(errors, (std::vector<std::string>{"UI/Odd: element 'Cog' has an unknown kind, skipped"}));
    engine::Resources::ClearCache();
    UiLayout::Build("UI/Odd", canvas->transform());
    EXPECT_EQ(errors.size(), 2u) << "read again after the cache was cleared";
    // The cache is cleared after the roots are restored, so nothing read from the folder stays
    // behind for other tests. The checks above are expects, which don't return early, so this
    // clean-up runs even if one fails.
    engine::Resources::SetRoots(saved);
    engine::Resources::ClearCache();
    std::filesystem::remove_all(folder);
}

TEST(UiThemeTest, ReadsNamesAndLeavesOutWhatDoesNotParse) {
    std::vector<std::string> errors;
    // There is no fixture here to collect errors. The listener refers to the vector and is
    // declared after it, so it is destroyed first.
    auto listener = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    UiTheme theme = UiTheme::FromJson(kTheme, "UI/TestTheme");
    // The whole list is compared, so the order counts too: palette, then type sizes, then panel
    // styles.
    EXPECT_EQ(errors, (std::vector<std::string>{"UI/TestTheme: colour 'broken' does not parse, left out",
                                                "UI/TestTheme: type size 'zero' does not parse, left out",
                                                "UI/TestTheme: panel style 'bad' does not parse, left out"}));
    // The eight digits are red, green, blue and alpha in pairs: 10 20 40 80 in hex is 16, 32, 64
    // and 128, each divided by 255.
    EXPECT_EQ(theme.Color("ink"), (engine::Color{16 / 255.0f, 32 / 255.0f, 64 / 255.0f, 128 / 255.0f}));
    EXPECT_EQ(theme.FontSize("title"), 64);
    EXPECT_EQ(*theme.Panel("card").border, theme.Color("ink"));
    EXPECT_EQ(theme.Button("ok").radius, 30);
    EXPECT_EQ(theme.Card("gold"), theme.Color("gold"));
    EXPECT_FALSE(theme.HasPanel("bad"));
    errors.clear();
    // The second argument is put in front of the message to name who asked. Without it, as in the
    // Button call below, the line begins with UI/Theme.
    EXPECT_EQ(theme.Color("broken", "UI/X: element 'A'"), engine::Color::White());
    EXPECT_EQ(theme.Button("none").radius, 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"UI/X: element 'A': unknown theme colour 'broken'",
                                                "UI/Theme: unknown theme button style 'none'"}));
    // Five digits, digits that aren't hex, two numbers where a colour needs more, a name without a
    // hash, and a bare number.
    for (const char* bad : {R"("#12345")", R"("#GG0000")", "[1, 2]", R"("red")", "3"})
        EXPECT_FALSE(Corvane::UI::ParseColorLiteral(nlohmann::json::parse(bad))) << bad;
}

}  // namespace
