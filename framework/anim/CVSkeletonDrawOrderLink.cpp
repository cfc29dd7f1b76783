/*
 * Copies the draw order of this object's skeleton onto the slots of other skeletons as Z spacing.
 * Awake sizes the link table and subscribes to the own skeleton's updates, LinkTo fills the table
 * by slot name, and each update walks the draw order to write the spacing. LinkTo has to come
 * after Awake, because without a valid own skeleton it links nothing.
 */
#include "framework/anim/CVSkeletonDrawOrderLink.h"

#include "engine/core/GameObject.h"

namespace Corvane::Anim {

using engine::skeleton::SkeletonAnimation;

void CVSkeletonDrawOrderLink::Awake() {
    mAnimator = GetComponent<SkeletonAnimation>();
    if (!mAnimator || !mAnimator->valid()) return;
    // One list per own slot, empty until LinkTo; UpdateDrawOrder indexes this table directly by
    // slot.
    mSlotMapping.assign(mAnimator->skeleton()->Slots().size(), {});
    onUpdate_ = mAnimator->updateComplete_.Subscribe([this](SkeletonAnimation&) { UpdateDrawOrder(); });
}

void CVSkeletonDrawOrderLink::LinkTo(const std::vector<SkeletonAnimation*>& others) {
    if (!mAnimator || !mAnimator->valid()) return;
    const auto& ownSlots = mAnimator->skeleton()->Data().slots;
    for (SkeletonAnimation* other : others) {
        if (!other || !other->valid()) continue;
        const auto& slots = other->skeleton()->Data().slots;
        for (std::size_t s = 0; s < slots.size(); ++s)
            for (std::size_t own = 0; own < ownSlots.size(); ++own)
                if (ownSlots[own].name == slots[s].name) mSlotMapping[own].push_back({other, static_cast<int>(s)});
    }
}

void CVSkeletonDrawOrderLink::UpdateDrawOrder() {
    if (!mAnimator || !mAnimator->valid()) return;
    const auto& order = mAnimator->skeleton()->DrawOrder();
    for (std::size_t place = 0; place < order.size(); ++place) {
        for (const LinkedSlot& linked : mSlotMapping[static_cast<std::size_t>(order[place])]) {
            SkeletonAnimation* owner = linked.owner.get();
            // A linked skeleton can go away after linking, so each one is checked again on every
            // update.
            if (!owner || !owner->valid()) continue;
            // With ZSpacing at -0.05, the slot at place 3 gives its linked slots -0.15.
            owner->skeleton()->Slots()[static_cast<std::size_t>(linked.slot)].AdditionalZSpacing =
                ZSpacing * static_cast<float>(place);
        }
    }
}

}  // namespace Corvane::Anim
