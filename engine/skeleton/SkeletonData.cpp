/*
 * Looks up skeleton parts by name with a linear scan that returns the first match, as an index or
 * as a pointer into the vector. Such pointers stay good only while the vector is not changed.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

template <typename T>
const T* ByName(const std::vector<T>& items, std::string_view name) {
    int i = IndexByName(items, name);
    return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
}

}  // namespace

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
    // Callers may pass -1 or an index past the skin's own list; both count as not found.
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
    const auto& named = slots[static_cast<std::size_t>(slot)];
    // The map's std::less<> comparator lets a string_view be searched for without building a
    // std::string.
    auto it = named.find(attachmentName);
    return it == named.end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }
int SkeletonData::FindEvent(std::string_view name) const { return IndexByName(events, name); }
const Skin* SkeletonData::FindSkin(std::string_view name) const { return ByName(skins, name); }
const Skin* SkeletonData::DefaultSkin() const { return FindSkin(DefaultSkinName); }
const Animation* SkeletonData::FindAnimation(std::string_view name) const { return ByName(animations, name); }

}  // namespace engine::skeleton
