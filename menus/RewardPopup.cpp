/*
 * Turns the loosely typed entries of a push into a reward on screen and runs the claim's callback
 * when the popup closes. Init reads the entries, lets the virtual ShowReward draw them, then
 * either reveals the group of that type or has the popup closed on the next frame. A derived popup
 * replaces ShowReward to give the same type number another meaning. The callback waits in
 * mCallback from Init until Pop takes it out.
 */
#include "menus/RewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "menus/FighterPortraits.h"
#include "menus/MenuWidgets.h"

#include <any>
#include <optional>

namespace {

using Corvane::UI::UIParams;

constexpr std::array<int, 3> kGoldTops{20, 80, 250};
constexpr std::array<int, 3> kDiamondTops{10, 30, 190};

// A type entry as its number: either enum of the two reward records, or a plain int.
std::optional<int> TypeAt(const UIParams& params, std::size_t index) {
    if (index >= params.size()) return std::nullopt;
    // The pointer form of any_cast gives null on another stored type instead of throwing, so each
    // try falls through to the next.
    if (const auto* type = std::any_cast<RewardType>(&params[index])) return static_cast<int>(*type);
    if (const auto* type = std::any_cast<RewardEventType>(&params[index])) return static_cast<int>(*type);
    if (const auto* type = std::any_cast<int>(&params[index])) return *type;
    return std::nullopt;
}

std::optional<int> IntAt(const UIParams& params, std::size_t index) {
    if (index >= params.size()) return std::nullopt;
    if (const auto* value = std::any_cast<int>(&params[index])) return *value;
    return std::nullopt;
}

std::function<void()> CallbackAt(const UIParams& params, std::size_t index) {
    if (index >= params.size()) return {};
    if (const auto* callback = std::any_cast<std::function<void()>>(&params[index])) return *callback;
    return {};
}

}  // namespace

// Tops are inclusive. With gold's 20, 80 and 250, an amount of 20 stays in tier 0, 21 gives 1 and
// 251 gives 3, the last index of the four Sprites.
int RewardPopup::PictureTier(int amount, const std::array<int, 3>& tops) {
    int tier = 0;
    while (tier < 3 && amount > tops[static_cast<std::size_t>(tier)]) ++tier;
    return tier;
}

int RewardPopup::PictureTier(RewardType type, int amount) { return PictureTier(amount, type == RewardType::DIAMOND ? kDiamondTops : kGoldTops); }

bool RewardPopup::ReadParams(const UIParams& params, int& type, int& amount) {
    // Replaces the subscriptions of an earlier Init instead of adding to them.
    clicks_.clear();
    if (CloseButton) clicks_.push_back(CloseButton->onClick_.Subscribe([this] { Pop(); }));
    // Too few entries are only logged: the readers check the bounds themselves, so a push of two
    // still shows its reward, without a callback.
    bool enough = params.size() >= 3;
    if (!enough) engine::Log::Info("[RewardPopup] Not enough params");
    // Hides what an earlier push revealed; ShowGroup then turns on a single group.
    for (auto& group : RewardTypeObject) MenuWidgets::Show(group, false);
    mCallback = CallbackAt(params, 2);
    std::optional<int> typeEntry = TypeAt(params, 0);
    // A missing type becomes -1, which is no RewardType, so ShowReward here refuses it.
    type = typeEntry.value_or(-1);
    amount = IntAt(params, 1).value_or(0);
    return typeEntry.has_value();
}

void RewardPopup::Init(const UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    int type = 0, amount = 0;
    ReadParams(initParams, type, amount);
    if (!ShowReward(type, amount)) {
        RefuseType();
        return;
    }
    ShowGroup(static_cast<std::size_t>(type));
}

bool RewardPopup::ShowReward(int type, int amount) {
    switch (static_cast<RewardType>(type)) {
        case RewardType::GOLD:
            ShowPicture(GoldBigIcon, GoldSprites, PictureTier(RewardType::GOLD, amount));
            ShowAmount(0, amount);
            break;
        case RewardType::DIAMOND:
            ShowPicture(DiamondBigIcon, DiamondSprites, PictureTier(RewardType::DIAMOND, amount));
            ShowAmount(1, amount);
            break;
        case RewardType::TOKEN:
            ShowPicture(TokenIcon, TokenSprites, PictureTier(RewardType::TOKEN, amount));
            ShowAmount(4, amount);
            break;
        case RewardType::CHARACTER: ShowFighter(amount); break;
        default: return false;
    }
    return true;
}

void RewardPopup::ShowGroup(std::size_t type) {
    if (type < RewardTypeObject.size()) MenuWidgets::Show(RewardTypeObject[type], true);
}

void RewardPopup::ShowPicture(const engine::Ref<engine::ui::Image>& image, const Sprites& sprites, int tier) {
    if (image) image->sprite.texture = sprites[static_cast<std::size_t>(tier)];
}

void RewardPopup::ShowAmount(std::size_t label, int amount) {
    if (label < RewardAmount.size()) MenuWidgets::SetText(RewardAmount[label], std::to_string(amount));
}

void RewardPopup::ShowFighter(int id) {
    // An unknown id only hides the icon. ShowReward still succeeds, so the popup stays open until
    // the player closes it.
    bool known = FighterPortraits::ShowAvatarFull(CharacterIcon.get(), id);
    if (!known) engine::Log::Warning("Reward popup: no fighter {}", id);
    MenuWidgets::Show(CharacterIcon, known);
}

void RewardPopup::RefuseType() {
    engine::Log::Error("Not support reward");
    StartRoutine(CRCloseNextFrame());
}

engine::Routine RewardPopup::CRCloseNextFrame() {
    co_await engine::NextFrame{};
    Pop();
}

void RewardPopup::Pop() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // Taken out before closing, so a second Pop finds nothing to run and the call below no longer
    // needs the member. The explicit reset matters because a moved-from std::function may still
    // hold something.
    std::function<void()> callback = std::move(mCallback);
    mCallback = {};
    BaseUIMenu::Pop();
    if (callback) callback();
}
