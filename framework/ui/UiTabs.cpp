/*
 * Bind and Choose both set chosen_ and then have Show repaint the tabs from that one index, which
 * keeps the looks and the index in step.
 */
#include "framework/ui/UiTabs.h"

#include "engine/core/GameObject.h"

namespace Corvane::UI {

void UiTabs::Bind(std::vector<Tab> tabs) {
    tabs_ = std::move(tabs);
    clicks_.clear();
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
        if (tabs_[i].button) clicks_.push_back(tabs_[i].button->onClick_.Subscribe([this, i] { Choose(i); }));
    // Set directly, since Choose(0) returns early when chosen_ is already 0 and would leave the
    // looks unset.
    chosen_ = 0;
    Show();
}

void UiTabs::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == chosen_) return;
    chosen_ = index;
    Show();
    onTabChosen_.Invoke(index);
}

void UiTabs::Show() {
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        if (tabs_[i].on) tabs_[i].on->SetActive(i == chosen_);
        if (tabs_[i].off) tabs_[i].off->SetActive(i != chosen_);
    }
}

}  // namespace Corvane::UI
