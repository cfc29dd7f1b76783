#include "framework/ui/TextHyperlink.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

namespace Corvane::UI {

// Pointer positions are screen pixels, which are the label's world units on an overlay canvas.
void TextHyperlink::OnPointerClick(const engine::ui::PointerEventData& data) {
    auto* label = GetComponent<engine::ui::Text>();
    if (!label) return;
    std::string link = label->LinkAt(data.position);
    if (!link.empty()) engine::Platform::OpenURL(link);
}

}  // namespace Corvane::UI
