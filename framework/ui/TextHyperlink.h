#pragma once
// Opens the link of a rich-text label's <link=...> run when it is clicked (http, https and mailto only).

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane::UI {

class TextHyperlink : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(const engine::ui::PointerEventData& data) override;
};

}  // namespace Corvane::UI
