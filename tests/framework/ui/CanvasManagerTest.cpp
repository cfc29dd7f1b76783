/*
 * Drives the canvas manager with probe menus that write what happens to them into a shared log.
 * Templates registered under "TestUI/" build the probes, the manager opens them by identifier, and
 * the tests compare the log, the active children of the layer containers and the current menu with
 * what they expect. Probes are numbered in order of creation, so "P#2" says both which menu it is
 * and whether an instance was reused or made anew. The numbers hold only from a fresh start, which
 * is why log, counter and application are reset together.
 */
#include "support/EngineFixture.h"
#include "support/ScreenSize.h"

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasManager.h"

#include <cmath>

namespace {

using namespace Corvane::UI;
using engine::ui::Rect;

// Global because the engine creates the probes through template callbacks, with no fixture at
// hand; Restart() resets both.
std::vector<std::string> gLog;
int gSerial = 0;

// Records what the stack does to it.
class ProbeMenu : public BaseUIMenu {
public:
    std::string label;
    // The number is taken once per instance, so a closed menu that is opened again keeps its old
    // label.
    void Awake() override { label = "#" + std::to_string(++gSerial); }
    void OnEnable() override { gLog.push_back("enable " + UIIdentifier + label); }
    // The first parameter, if there is one, must hold a std::string; std::any_cast throws for
    // another type, a string literal included.
    void Init(const UIParams& params) override {
        gLog.push_back("init " + UIIdentifier + label + (params.empty() ? "" : " " + std::any_cast<std::string>(params[0])));
    }
    // Logs first and leaves the closing itself to the base class. A menu closed by the manager
    // directly leaves no "close" line, which is how the tests tell the two ways apart.
    void Pop() override {
        gLog.push_back("close " + UIIdentifier + label);
        BaseUIMenu::Pop();
    }
    // Only logs and does not close, so the same menu stays current and can receive the back key
    // again and again.
    void HandleSafeChoice() override { gLog.push_back("back " + UIIdentifier + label); }
};

// The layer is captured by value because the callback runs on a later push, long after this
// function has returned.
void RegisterProbe(const std::string& id, eUILayer layer) {
    engine::Resources::RegisterTemplate("TestUI/" + id, [layer](engine::Transform* parent) {
        auto* root = engine::CreateGameObject("menu", parent);
        root->AddComponent<ProbeMenu>()->_UILayer = layer;
        return root;
    });
}

class CanvasManagerTest : public testsupport::EngineFixture {
protected:
    testsupport::ScreenSize screen{1920, 1080};  // the canvas reference: one canvas unit a pixel
    // Members are initialized before this body runs, so the screen size is already set when
    // Restart() builds the canvas.
    CanvasManagerTest() { Restart(); }

    void Restart() {
        // Drops the old application before the next is built; assigning alone would construct the
        // new one while the old still existed.
        app.reset();
        app = std::make_unique<engine::Application>();
        // Cleared after the old application is gone, so nothing logged while it went down leaks
        // into the next case.
        gLog.clear();
        gSerial = 0;
        RegisterProbe("B", eUILayer::Background);
        RegisterProbe("M", eUILayer::Menu);
        RegisterProbe("M2", eUILayer::Menu);
        RegisterProbe("P", eUILayer::Popup);
        RegisterProbe("P2", eUILayer::Popup);
        RegisterProbe("T", eUILayer::AlwaysOnTop);
        // Instances alternate between the Popup and the Background layer.
        engine::Resources::RegisterTemplate("TestUI/X", [](engine::Transform* parent) {
            auto* root = engine::CreateGameObject("menu", parent);
            // The right side of an assignment is evaluated first, so the counter is read before
            // the new probe raises it. The first instance sees 0 and goes to Popup as X#1, the
            // second sees 1 and goes to Background as X#2.
            root->AddComponent<ProbeMenu>()->_UILayer = gSerial % 2 == 0 ? eUILayer::Popup : eUILayer::Background;
            return root;
        });
        events = engine::CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        manager = engine::CreateGameObject("CanvasManager")->AddComponent<CanvasManager>();
        // Joined with the identifier to find a template: Push("M") loads "TestUI/M".
        manager->DefaultDataPath = "TestUI/";
    }
    // The open menus, layer by layer in opening order.
    std::vector<std::string> Open() const {
        std::vector<std::string> open;
        // Closed menus can remain in their container as inactive children awaiting reuse, hence
        // the check for active ones.
        for (int layer = 0; layer < kUILayerCount; ++layer)
            for (engine::Transform* child : manager->LayerContainer(static_cast<eUILayer>(layer))->transform()->children())
                if (auto* m = child->gameObject()->GetComponent<ProbeMenu>(); m && child->gameObject()->activeSelf())
                    open.push_back(m->UIIdentifier + m->label);
        return open;
    }
    // A null menu also gives "none", since dynamic_cast of a null pointer is null.
    static std::string Name(BaseUIMenu* menu) {
        auto* probe = dynamic_cast<ProbeMenu*>(menu);
        return probe ? probe->UIIdentifier + probe->label : "none";
    }
    std::vector<std::string> Closed() const {
        std::vector<std::string> out;
        // "close " is six characters long, so the rest is the probe's name.
        for (auto& line : gLog)
            if (line.starts_with("close ")) out.push_back(line.substr(6));
        return out;
    }

    engine::ui::EventSystem* events = nullptr;
    CanvasManager* manager = nullptr;
};

TEST_F(CanvasManagerTest, TheStackOpensClosesAndReusesMenusAsTold) {
    // OwnPop goes through the menu's own Pop(), DestroyPop destroys the instance instead of
    // keeping it for reuse, and the others are plain calls to the manager.
    enum Kind { Push, Pop, OwnPop, PopTop, PopAll, DestroyPop };
    struct Op {
        Kind kind;
        std::string id;
        eUILayer layer = eUILayer::Menu;
    };
    struct Case {
        const char* what;
        std::vector<Op> ops;
        std::vector<std::string> open;  // layers in order, each in opening order (= sibling order)
        std::string current;
        std::vector<std::string> closeHandling;
    };
    // Labels follow the order of pushes. In the reuse case P#1 and P#2 open, PopTop closes P#2 and
    // then P#1, and the next push brings back P#1, the last closed. In the destroy case M#1 is
    // gone for good, so the next push makes M#2.
    const std::vector<Case> cases = {
        {"every layer keeps its menus; the highest layer's last is current",
         {{Push, "M"}, {Push, "P"}, {Push, "B"}, {Push, "T"}}, {"B#3", "M#1", "P#2", "T#4"}, "T#4", {}},
        {"with no popup the Menu-layer menu is current", {{Push, "M"}}, {"M#1"}, "M#1", {}},
        {"a popup over it is current", {{Push, "M"}, {Push, "P"}}, {"M#1", "P#2"}, "P#2", {}},
        {"a Menu-layer push closes the popups without their close handling",
         {{Push, "M"}, {Push, "P"}, {Push, "P2"}, {Push, "M2"}}, {"M#1", "M2#4"}, "M2#4", {}},
        {"a push on another layer keeps the popups", {{Push, "P"}, {Push, "T"}, {Push, "B"}}, {"B#3", "P#1", "T#2"}, "T#2", {}},
        {"only the menu's own Pop runs its close handling", {{Push, "M"}, {Push, "P"}, {OwnPop, "P"}}, {"M#1"}, "M#1", {"P#2"}},
        {"an open identifier opens a second instance", {{Push, "M"}, {Push, "M"}}, {"M#1", "M#2"}, "M#2", {}},
        {"closed instances are reused, the last closed first",
         {{Push, "P"}, {Push, "P"}, {PopTop, "", eUILayer::Popup}, {PopTop, "", eUILayer::Popup}, {Push, "P"}}, {"P#1"}, "P#1", {}},
        {"Pop by identifier searches Background before Popup, without close handling",
         {{Push, "X"}, {Push, "X"}, {Pop, "X"}}, {"X#1"}, "X#1", {}},
        {"Pop by identifier takes the first opened of a layer", {{Push, "M"}, {Push, "M"}, {Pop, "M"}}, {"M#2"}, "M#2", {}},
        {"Pop of an identifier that is not open closes nothing", {{Push, "M"}, {Pop, "P"}}, {"M#1"}, "M#1", {}},
        {"PopTop closes the last of its layer only", {{Push, "P"}, {Push, "P2"}, {Push, "T"}, {PopTop, "", eUILayer::Popup}},
         {"P#1", "T#3"}, "T#3", {}},
        {"PopAllLayer empties one layer", {{Push, "M"}, {Push, "P"}, {Push, "P2"}, {Push, "T"}, {PopAll, "", eUILayer::Popup}},
         {"M#1", "T#4"}, "T#4", {}},
        {"PopTop of an empty layer does nothing", {{Push, "M"}, {PopTop, "", eUILayer::Popup}}, {"M#1"}, "M#1", {}},
        {"a destroyed menu is made anew", {{Push, "M"}, {DestroyPop, "M"}, {Push, "M"}}, {"M#2"}, "M#2", {}},
        {"nothing open", {{Push, "P"}, {OwnPop, "P"}}, {}, "none", {"P#1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the numbering at 1 again and leaves no closed instances from the case before.
        Restart();
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Push: manager->Push(op.id); break;
                case Pop: manager->Pop(op.id); break;
                // The result is dereferenced unchecked, so a case may use OwnPop only on an
                // identifier that is open at that step.
                case OwnPop: manager->IsSpecificUIShown(op.id)->Pop(); break;
                case PopTop: manager->PopTop(op.layer); break;
                case PopAll: manager->PopAllLayer(op.layer); break;
                case DestroyPop: manager->PopSelf(manager->IsSpecificUIShown(op.id), true); break;
            }
            Tick();
        }
        EXPECT_EQ(Open(), c.open);
        EXPECT_EQ(Name(manager->GetCurrentMenu()), c.current);
        EXPECT_EQ(Closed(), c.closeHandling);
    }
}

TEST_F(CanvasManagerTest, APushActivatesThenInitsWithItsParametersThenDrawsOnTop) {
    BaseUIMenu* first = manager->Push("M", {std::string("a")});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enable M#1", "init M#1 a"})) << "the identifier is set before its first enable";
    EXPECT_EQ(first->transform()->parent(), manager->LayerContainer(eUILayer::Menu)->transform());
    manager->Push("M2");
    // Closed but not destroyed, so the next push of "M" has an instance to reuse.
    manager->PopSelf(first, false);
    gLog.clear();
    EXPECT_EQ(manager->Push("M", {std::string("b")}), first);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enable M#1", "init M#1 b"}));
    // M2 stayed open at index 0; the reused menu was created before it and has to move behind it
    // to be drawn on top.
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 1) << "last child of its container";
}

TEST_F(CanvasManagerTest, FailuresOpenNothingAndSayWhy) {
    EXPECT_EQ(manager->Push("Nope"), nullptr);
    // The second attempt shows that a failed identifier is tried and reported afresh each time.
    EXPECT_EQ(manager->Push("Nope"), nullptr);
    EXPECT_EQ(errors.size(), 2u) << "an error on every push";
    EXPECT_EQ(manager->GetCurrentMenu(), nullptr);

    BaseUIMenu* menu = manager->Push("M");
    EXPECT_TRUE(manager->PopSelf(menu, false));
    EXPECT_FALSE(manager->PopSelf(menu, false)) << "not open, its layer empty";
    manager->Push("M2");
    EXPECT_FALSE(manager->PopSelf(menu, false)) << "not open, its layer has others";
    EXPECT_FALSE(manager->PopSelf(nullptr, false));
    EXPECT_FALSE(manager->Pop("M"));
    // A layer value out of range yields null and is not used as an index.
    EXPECT_EQ(manager->GetCurrentMenu(static_cast<eUILayer>(-1)), nullptr);
    // The Popup layer is empty here, so the question falls through to the menu open on the Menu
    // layer.
    EXPECT_EQ(manager->GetCurrentMenu(eUILayer::Popup), manager->IsSpecificUIShown("M2"));
}

TEST_F(CanvasManagerTest, TheBackKeyReachesTheCurrentMenuEvery150msOfUnscaledTime) {
    manager->Push("M");
    manager->Push("P");
    // Scaled time now stands still, so repeats can come only from unscaled time.
    engine::Time::SetTimeScale(0);
    events->SetBackKeyHeld(true);
    std::vector<int> frames;
    // Three frames after a press only 0.12 s have passed, too little; the fourth makes 0.16 s and
    // lets the next one through, hence every fourth frame.
    for (int f = 1; f <= 14; ++f) {
        gLog.clear();
        Tick(1, 0.04f);
        // Comparing the whole log also proves that M under the popup hears nothing and that P gets
        // the key at most once a frame.
        if (gLog == std::vector<std::string>{"back P#2"}) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 5, 9, 13})) << "at 0.04, 0.20, 0.36 and 0.52 s";

    events->SetBackKeyHeld(false);
    gLog.clear();
    Tick(10, 0.04f);
    app->NotifyFocus(false);
    events->SetBackKeyHeld(true);
    Tick(10, 0.04f);
    EXPECT_TRUE(gLog.empty()) << "released, then held without focus";
    app->NotifyFocus(true);
    // The key is still held and the interval has long run out, so a single frame after focus
    // returns is enough.
    Tick(1, 0.04f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"back P#2"}));
}

TEST_F(CanvasManagerTest, TheBannerInsetsOnlyTheGivenLayer) {
    struct Case {
        bool top;
        int height;
        Rect popup;   // screen pixels at 1920 x 1080
        Rect ads;
    };
    // The y axis points up. A bottom banner of 70 raises the popup area to y = 70 and leaves 1080
    // - 70 = 1010 of height; a top banner of 50 keeps y = 0 and leaves 1030. The ads rectangle has
    // no height and lies on the banner's screen edge.
    const Case cases[] = {
        {false, 70, {0, 70, 1920, 1010}, {0, 0, 1920, 0}},
        {true, 50, {0, 0, 1920, 1030}, {0, 1080, 1920, 0}},
        {false, 0, {0, 0, 1920, 1080}, {0, 0, 1920, 0}},
    };
    // The cases share one manager on purpose: each call must replace the previous inset, and the
    // final height of 0 must give the whole screen back.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.top ? "top " : "bottom ") << c.height);
        manager->SetAdsBannerSize(c.top, c.height, eUILayer::Popup);
        EXPECT_EQ(manager->LayerContainer(eUILayer::Popup)->WorldRect(), c.popup);
        EXPECT_EQ(manager->LayerContainer(eUILayer::Menu)->WorldRect(), (Rect{0, 0, 1920, 1080}));
        EXPECT_EQ(manager->AdsRect()->WorldRect(), c.ads);
    }
}

TEST_F(CanvasManagerTest, TheCanvasDrawsThroughTheGivenCamera) {
    auto* camera = engine::CreateGameObject("Camera")->AddComponent<engine::Camera>();
    manager->SetRenderCamera(camera);
    EXPECT_EQ(manager->UICanvas()->effectiveMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(manager->UICanvas()->worldCamera_.get(), camera);
    // Taking the camera away puts the canvas back into overlay mode.
    manager->SetRenderCamera(nullptr);
    EXPECT_EQ(manager->UICanvas()->effectiveMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
}

}  // namespace
