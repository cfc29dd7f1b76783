#pragma once
// A fresh application with a 1920 x 1080 screen, and short ways to build UI trees in screen pixels.

#include "support/EngineFixture.h"
#include "support/ScreenSize.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

#include <cmath>
#include <string>

namespace uitest {

using namespace engine;
using namespace engine::ui;

inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance && std::fabs(actual.height - expected.height) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
                                         << ") expected (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
                                         << expected.height << ")";
}

class UiFixture : public testsupport::EngineFixture {
protected:
    testsupport::ScreenSize screen{1920, 1080};  // the canvas reference: one canvas unit a pixel

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = CreateGameObject(name)->AddComponent<Canvas>();
        canvas->sortingOrder_ = sortingOrder;
        return canvas;
    }
    // A rectangle anchored at its parent's bottom-left corner: x, y are its own bottom-left corner there.
    RectTransform* MakeBox(const std::string& name, Component* parent, Rect box) {
        auto* rt = RectTransform::Ensure(CreateGameObject(name, parent->transform()));
        rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = {0, 0};
        rt->sizeDelta_ = box.size();
        rt->SetAnchoredPosition(box.min());
        return rt;
    }
    Image* MakeImage(const std::string& name, Component* parent, Rect box) {
        return MakeBox(name, parent, box)->gameObject()->AddComponent<Image>();
    }
    EventSystem* Events() {
        if (!events_) events_ = CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        return events_;
    }
    void Pointer(PointerAction action, Vector2 at, std::int64_t id = 0) { Events()->PushPointerEvent({id, at, action}); }
    // Pushes and sends on at once, without a frame.
    void Send(PointerAction action, Vector2 at, std::int64_t id = 0) {
        Pointer(action, at, id);
        Events()->ProcessEvents();
    }
    void Click(Vector2 at, std::int64_t id = 0) {
        Send(PointerAction::Down, at, id);
        Send(PointerAction::Up, at, id);
    }

private:
    EventSystem* events_ = nullptr;
};

}  // namespace uitest
