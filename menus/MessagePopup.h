#pragma once
// The shared message box: a title, a text and either OK or a No / Yes pair, each with an optional action.
// Pushed with [title, text, no action, yes action]; with fewer than four entries only OK shows, and it runs
// the no action.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class MessagePopup : public Corvane::UI::BaseUIMenu {
public:
    using Action = std::function<void()>;

    MessagePopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    // Its parent object is the title bar.
    engine::Ref<engine::ui::Text> PopupTitleText;
    engine::Ref<engine::ui::Text> ContentText;
    engine::Ref<engine::ui::Button> ButtonOk;
    engine::Ref<engine::ui::Button> ButtonNo;
    engine::Ref<engine::ui::Button> ButtonYes;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void OnNo();
    void OnYes();
    // The back key answers No, also when only OK shows.
    void HandleSafeChoice() override { OnNo(); }

    // A parameter as an action; anything else (or nothing) is none.
    static Action ActionAt(const Corvane::UI::UIParams& params, std::size_t index);

private:
    // Runs the action before closing, so a popup it opens lands over this one.
    void Answer(Action action, bool yes);

    Action mNoCallback;
    Action mYesCallback;
    std::vector<engine::Subscription> clicks_;
};
