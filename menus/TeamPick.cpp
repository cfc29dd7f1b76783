#include "menus/TeamPick.h"

#include <algorithm>

void TeamPick::Begin(std::vector<int> owned, bool freeTryAvailable) {
    mAvailable = std::move(owned);
    mSlots.fill(kEmpty);
    mCurrent = 0;
    mFreeTryAvailable = freeTryAvailable;
    mHasSelectFreeTry = false;
}

int TeamPick::Select(const IsOwned& isOwned) {
    int id = FocusedId();
    if (id == kEmpty) return kEmpty;
    if (!isOwned(id)) mHasSelectFreeTry = true;
    std::erase(mAvailable, id);
    mCurrent = std::min(mCurrent + 1, kSlots - 1);
    int next = NextFocus();
    Focus(next);
    return next;
}

// A fighter picked earlier in the visit is not offered again as the next focus: it stays out of the list.
bool TeamPick::Undo(const IsOwned& isOwned) {
    bool undone = mCurrent >= 1;
    if (undone) {
        Focus(kEmpty);
        int below = SlotId(mCurrent - 1);
        if (below != kEmpty && !isOwned(below)) mHasSelectFreeTry = false;
    }
    mCurrent = std::max(mCurrent - 1, 0);
    return undone;
}
