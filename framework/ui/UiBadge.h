#pragma once
// The kit's badge: a small red dot with a count, shown only while there is something to count.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Corvane::UI {

class UiBadge : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> countText_;

    // Zero or less hides the badge.
    void SetCount(int count);
    int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace Corvane::UI
