#pragma once
// The kit's tabs: a row of buttons of which one is chosen; the chosen one shows its "On" look and the
// others their "Off" look, and a choice is reported once.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Corvane::UI {

class UiTabs : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::GameObject> on;   // shown while chosen
        engine::Ref<engine::GameObject> off;  // shown while not
    };

    // Reports the index of a newly chosen tab.
    engine::Event<int> onTabChosen_;

    // Takes the tabs and listens to their clicks; the first is chosen, without a report.
    void Bind(std::vector<Tab> tabs);
    // Chooses a tab by index; an index out of range or the tab already chosen changes nothing.
    void Choose(int index);
    int Chosen() const { return chosen_; }

private:
    void Show();

    std::vector<Tab> tabs_;
    std::vector<engine::Subscription> clicks_;
    int chosen_ = 0;
};

}  // namespace Corvane::UI
