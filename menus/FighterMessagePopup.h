#pragma once
// The message box with a fighter's portrait beside the text; the caller sets the fighter after the push.

#include "menus/MessagePopup.h"

namespace engine::ui {
class Image;
}

class FighterMessagePopup : public MessagePopup {
public:
    engine::Ref<engine::ui::Image> CharacterIcon;

    // Takes the message box's parameters; the portrait stays hidden until SetCharacter.
    void Init(const Corvane::UI::UIParams& initParams) override;
    // Shows the fighter's full portrait; an id without a record leaves it hidden.
    void SetCharacter(int id);
};
