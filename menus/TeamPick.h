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

    int CurrentSlot() const { return current_; }
    int SlotId(int slot) const { return slot >= 0 && slot < kSlots ? slots_[static_cast<std::size_t>(slot)] : kEmpty; }
    int FocusedId() const { return SlotId(current_); }
    const std::array<int, kSlots>& Slots() const { return slots_; }
    const std::vector<int>& Available() const { return available_; }
    // The first owned fighter not yet picked, or kEmpty when none is left.
    int NextFocus() const { return available_.empty() ? kEmpty : available_.front(); }

    bool FreeTryAvailable() const { return mFreeTryAvailable; }
    void SetFreeTryAvailable(bool available) { mFreeTryAvailable = available; }
    // A locked fighter already sits in the team.
    bool HasSelectFreeTry() const { return hasSelectFreeTry_; }
    // Whether a locked fighter may still be tried in this team.
    bool OffersFreeTry() const { return mFreeTryAvailable && !hasSelectFreeTry_; }

    // The current slot shows `id` (kEmpty leaves it empty).
    void Focus(int id) { slots_[static_cast<std::size_t>(current_)] = id; }
    // Takes the current slot's fighter and moves to the next slot; the next fighter to focus, or kEmpty.
    // An empty slot takes nothing.
    int Select(const IsOwned& isOwned);
    // Walks back one slot: the fighter there is focused again. False from slot 0 (nothing to undo).
    bool Undo(const IsOwned& isOwned);

private:
    std::array<int, kSlots> slots_{kEmpty, kEmpty, kEmpty, kEmpty};
    std::vector<int> available_;
    int current_ = 0;
    bool mFreeTryAvailable = false;
    bool hasSelectFreeTry_ = false;
};
