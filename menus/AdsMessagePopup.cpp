/*
 * Adds a reward picture to the No / Yes message box. Init hands padded parameters to MessagePopup
 * and hides the picture group, so SetReward has to be called after Init to have an effect that
 * lasts.
 */
#include "menus/AdsMessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "menus/FighterPortraits.h"
#include "menus/MenuWidgets.h"

void AdsMessagePopup::Init(const Corvane::UI::UIParams& initParams) {
    if (initParams.size() < 4) engine::Log::Info("[AdsMessagePopup] Not enough params");
    // Always the No / Yes pair, whatever came: the message box would show OK for fewer entries.
    Corvane::UI::UIParams params = initParams;
    // Two entries grow to four, the new ones empty; five stay five, since the size never shrinks.
    params.resize(std::max<std::size_t>(params.size(), 4));
    MessagePopup::Init(params);
    ShowRewardGroup(false);
}

void AdsMessagePopup::ShowRewardGroup(bool shown) {
    // The pictures share one parent, so the first one that has a parent is enough to switch the
    // whole group.
    for (const auto& image : AdsRewardImage)
        if (image && image->transform()->parent()) {
            image->transform()->parent()->gameObject()->SetActive(shown);
            return;
        }
}

void AdsMessagePopup::SetReward(RewardType type, int amount) {
    if (type == RewardType::CUSTOM || static_cast<std::size_t>(type) >= AdsRewardImage.size()) {
        engine::Log::Error("Not support");
        ShowRewardGroup(false);
        return;
    }
    ShowRewardGroup(true);
    for (std::size_t i = 0; i < AdsRewardImage.size(); ++i) MenuWidgets::Show(AdsRewardImage[i], i == static_cast<std::size_t>(type));
    // For a fighter the amount is its id, not a count.
    if (type == RewardType::CHARACTER) FighterPortraits::ShowAvatarFull(AdsRewardImage[2].get(), amount);
}
