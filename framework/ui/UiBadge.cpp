/*
 * Clamps a count to zero or more, writes it to the optional text and switches the whole object on
 * or off.
 */
#include "framework/ui/UiBadge.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Corvane::UI {

void UiBadge::SetCount(int count) {
    count_ = count > 0 ? count : 0;
    if (countText_) countText_->text = std::to_string(count_);
    gameObject()->SetActive(count_ > 0);
}

}  // namespace Corvane::UI
