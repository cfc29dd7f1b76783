/*
 * Fills the message box from an untyped parameter list and runs the chosen answer's action once.
 * Init picks OK or No / Yes by the number of entries, and both buttons' paths meet in Answer.
 */
#include "menus/MessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"

#include <any>
#include <string>

namespace {

std::string TextAt(const Corvane::UI::UIParams& params, std::size_t index) {
    if (index >= params.size()) return {};
    if (const auto* text = std::any_cast<std::string>(&params[index])) return *text;
    // A string literal arrives in std::any as const char*, not std::string; a null pointer reads
    // as empty text.
    if (const auto* text = std::any_cast<const char*>(&params[index])) return *text ? *text : "";
    return {};
}

void Show(const engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

MessagePopup::Action MessagePopup::ActionAt(const Corvane::UI::UIParams& params, std::size_t index) {
    if (index >= params.size()) return {};
    // The stored type must match exactly: a bare lambda yields no action, so callers wrap it in
    // Action.
    if (const auto* action = std::any_cast<Action>(&params[index])) return *action;
    return {};
}

void MessagePopup::Init(const Corvane::UI::UIParams& initParams) {
    clicks_.clear();
    for (auto* button : {ButtonOk.get(), ButtonNo.get()})
        if (button) clicks_.push_back(button->onClick_.Subscribe([this] { OnNo(); }));
    if (ButtonYes) clicks_.push_back(ButtonYes->onClick_.Subscribe([this] { OnYes(); }));
    if (initParams.size() < 3) engine::Log::Info("[MessagePopup] Not enough params");
    std::string title = TextAt(initParams, 0);
    if (PopupTitleText) {
        PopupTitleText->text = title;
        // Needs two characters or more, so a title of " " hides the bar like an empty one.
        if (engine::Transform* bar = PopupTitleText->transform()->parent()) bar->gameObject()->SetActive(title.size() > 1);
    }
    if (ContentText) ContentText->text = TextAt(initParams, 1);
    mNoCallback = ActionAt(initParams, 2);
    // The count decides, not the content: an empty fourth entry still gives No / Yes.
    bool choice = initParams.size() >= 4;
    mYesCallback = choice ? ActionAt(initParams, 3) : Action{};
    Show(ButtonOk.get(), !choice);
    Show(ButtonNo.get(), choice);
    Show(ButtonYes.get(), choice);
}

void MessagePopup::OnNo() { Answer(std::move(mNoCallback), false); }

void MessagePopup::OnYes() { Answer(std::move(mYesCallback), true); }

void MessagePopup::Answer(Action action, bool yes) {
    // The chosen action was already moved into the parameter; clearing both keeps a second press
    // from running either.
    mNoCallback = {};
    mYesCallback = {};
    AudioManager::I()->PlaySound(yes ? MenuSoundIndex::CLICK : MenuSoundIndex::BACK);
    if (action) action();
    Pop();
}
