#include "menus/TeamPick.h"

#include <algorithm>

void TeamPick::Begin(std::vector<int> owned, bool freeTryAvailable) {
    available_ = std::move(owned);
    slots_.fill(kEmpty);
    current_ = 0;
    mFreeTryAvailable = freeTryAvailable;
    hasSelectFreeTry_ = false;
}

int TeamPick::Select(const IsOwned& isOwned) {
    int id = FocusedId();
    if (id == kEmpty) return kEmpty;
    if (!isOwned(id)) hasSelectFreeTry_ = true;
    std::erase(available_, id);
    current_ = std::min(current_ + 1, kSlots - 1);
    int next = NextFocus();
    Focus(next);
    return next;
}

// A fighter picked earlier in the visit is not offered again as the next focus: it stays out of the list.
bool TeamPick::Undo(const IsOwned& isOwned) {
    bool undone = current_ >= 1;
    if (undone) {
        Focus(kEmpty);
        int below = SlotId(current_ - 1);
        if (below != kEmpty && !isOwned(below)) hasSelectFreeTry_ = false;
    }
    current_ = std::max(current_ - 1, 0);
    return undone;
}
