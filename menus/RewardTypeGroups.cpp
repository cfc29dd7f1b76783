/*
 * Looks up each name of kRewardTypeGroups under the prefix and writes what it finds at the same
 * index of all three arrays, so index 1 is Diamond in each.
 */
#include "menus/RewardTypeGroups.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"

void BindRewardTypeGroups(const Corvane::UI::UiLayoutView& view, const std::string& prefix,
                          std::array<engine::Ref<engine::GameObject>, 5>& groups,
                          std::array<engine::Ref<engine::ui::Text>, 5>& amounts,
                          std::array<engine::Ref<engine::ui::Image>, 5>& pictures) {
    for (std::size_t type = 0; type < kRewardTypeGroups.size(); ++type) {
        std::string group = prefix + kRewardTypeGroups[type];
        if (!view.Has(group)) continue;
        groups[type] = view.Find(group);
        if (view.Has(group + "/Amount")) amounts[type] = view.Get<engine::ui::Text>(group + "/Amount");
        if (view.Has(group + "/Icon")) pictures[type] = view.Get<engine::ui::Image>(group + "/Icon");
        // Read after the icon, so the portrait wins where a group has both; with neither, the slot
        // keeps what the caller passed in.
        if (view.Has(group + "/Portrait")) pictures[type] = view.Get<engine::ui::Image>(group + "/Portrait");
    }
}
