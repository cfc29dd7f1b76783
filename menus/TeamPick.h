#pragma once
// The slot walk of fighter selection, without the screen: the player's two slots (and the opponent's two that
// selection never fills), the owned fighters still free to pick in this visit, the slot being chosen, and
// whether a locked fighter may be tried for one match. The screen shows what this says.

#include <array>
#include <functional>
#include <vector>

class TeamPick {
public:
    static constexpr int kSlots = 4;
    static constexpr int kEmpty = -1;
    using IsOwned = std::function<bool(int id)>;

    // A new visit: every slot empty, slot 0 current, the owned fighters in profile order.
    void Begin(std::vector<int> owned, bool freeTryAvailable);

    int CurrentSlot() const { return mCurrent; }
    int SlotId(int slot) const { return slot >= 0 && slot < kSlots ? mSlots[static_cast<std::size_t>(slot)] : kEmpty; }
    int FocusedId() const { return SlotId(mCurrent); }
    const std::array<int, kSlots>& Slots() const { return mSlots; }
    const std::vector<int>& Available() const { return mAvailable; }
    // The first owned fighter not yet picked, or kEmpty when none is left.
    int NextFocus() const { return mAvailable.empty() ? kEmpty : mAvailable.front(); }

    bool FreeTryAvailable() const { return mFreeTryAvailable; }
    void SetFreeTryAvailable(bool available) { mFreeTryAvailable = available; }
    // A locked fighter already sits in the team.
    bool HasSelectFreeTry() const { return mHasSelectFreeTry; }
    // Whether a locked fighter may still be tried in this team.
    bool OffersFreeTry() const { return mFreeTryAvailable && !mHasSelectFreeTry; }

    // The current slot shows `id` (kEmpty leaves it empty).
    void Focus(int id) { mSlots[static_cast<std::size_t>(mCurrent)] = id; }
    // Takes the current slot's fighter and moves to the next slot; the next fighter to focus, or kEmpty.
    // An empty slot takes nothing.
    int Select(const IsOwned& isOwned);
    // Walks back one slot: the fighter there is focused again. False from slot 0 (nothing to undo).
    bool Undo(const IsOwned& isOwned);

private:
    std::array<int, kSlots> mSlots{kEmpty, kEmpty, kEmpty, kEmpty};
    std::vector<int> mAvailable;
    int mCurrent = 0;
    bool mFreeTryAvailable = false;
    bool mHasSelectFreeTry = false;
};
