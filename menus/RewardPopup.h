#pragma once
// Shows what was just granted: a picture that grows with the amount and the amount itself. Closing it (the
// close button or the back key) runs the claim's callback once, so the claim goes on only after the player
// has seen the reward.
//
// Pushed as "Popup/RewardPopup" with [RewardType, amount (int; a fighter id for CHARACTER), callback
// (std::function<void()> or none)]. Missing or wrong entries count as none; a type it cannot show closes the
// popup on the next frame, which still runs the callback.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/RewardData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class RewardPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr std::size_t kTypes = 5;
    using Sprites = std::array<std::string, 4>;

    RewardPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> CloseButton;
    std::array<engine::Ref<engine::GameObject>, kTypes> RewardTypeObject;  // by type
    engine::Ref<engine::ui::Image> GoldBigIcon, DiamondBigIcon, TokenIcon, CharacterIcon;
    std::array<engine::Ref<engine::ui::Text>, kTypes> RewardAmount;  // by type
    Sprites GoldSprites, DiamondSprites, TokenSprites;              // a small pile to a large one

    // The picture of an amount: 0 to 3, at or below each tier's top.
    static int PictureTier(int amount, const std::array<int, 3>& tops);
    static int PictureTier(RewardType type, int amount);

    void Init(const Corvane::UI::UIParams& initParams) override;
    // Click, close, then the callback of this push.
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

protected:
    // The entries every reward popup reads; false when the type is missing.
    bool ReadParams(const Corvane::UI::UIParams& params, int& type, int& amount);
    // Shows the picture and amount of a type; false for a type this popup cannot show.
    virtual bool ShowReward(int type, int amount);
    void ShowGroup(std::size_t type);
    void ShowPicture(const engine::Ref<engine::ui::Image>& image, const Sprites& sprites, int tier);
    void ShowAmount(std::size_t label, int amount);
    // The fighter's full picture in CharacterIcon.
    void ShowFighter(int id);
    // Logged, then closed on the next frame (not inside Init, which the push is still running).
    void RefuseType();

private:
    engine::Routine CRCloseNextFrame();

    std::function<void()> mCallback;
    std::vector<engine::Subscription> clicks_;
};
