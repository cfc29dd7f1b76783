#pragma once
// The pause screen: game time held at 0 (slow motion cannot restart it), resume, the controls, or quitting
// the match (a tournament match after a confirmation, as a loss).

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
}  // namespace engine::ui

class PausePopup : public Corvane::UI::BaseUIMenu {
public:
    PausePopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> ButtonResume;
    engine::Ref<engine::ui::Button> ButtonExit;
    engine::Ref<engine::ui::Button> ButtonHelp;

    static inline bool sIsUnloadScene = false;
    static constexpr const char* kQuitTitle = "Quit Tournament";
    static constexpr const char* kQuitText = "You will lose if you quit now. Are you sure?";

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override {
        if (!sIsUnloadScene) Resume();
    }
    void Resume();
    void Help();
    void Exit();

private:
    void Leave(const std::string& menu);

    std::vector<engine::Subscription> clicks_;
};
