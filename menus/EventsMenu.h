#pragma once
// The winter event's milestone gifts: twelve gifts on the token count, a bar of the tokens gathered and the
// time left. Each gift is claimed once through the event manager, which checks the tokens and the flag.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"

#include <optional>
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

class GiftEvent : public Corvane::UI::BaseUIComp {
public:
    engine::Ref<engine::ui::Button> GiftButton;
    engine::Ref<engine::ui::Image> image, IconGift;
    engine::Ref<engine::GameObject> IconTick;
    engine::Ref<engine::ui::Text> Text;
    bool isClaimed = false;

    bool GetIsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool claimed) { isClaimed = claimed; }
    void SetImageColor(engine::Color color);
    // Whether the button takes touches.
    void SetImageTargetRaycast(bool takesTouches);
    void SetTextFormat(const std::string& text);

private:
    std::optional<engine::Color> baseColor_;
};

class EventsMenu : public Corvane::UI::BaseUIMenu {
public:
    static constexpr const char* kClaimed = "Claimed";
    static constexpr const char* kClaim = "Claim";

    EventsMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    std::vector<engine::Ref<GiftEvent>> GiftItems;
    engine::Ref<engine::ui::Button> BackButton;
    engine::Ref<engine::ui::Text> TimeLessText;
    std::vector<engine::Ref<engine::ui::Text>> AmoundText;  // one per milestone
    engine::Ref<engine::ui::Image> scrollbar;               // its fill is the bar
    bool isChecking = false;

    void Pop() override;
    void GiftRewardOnDay();
    void ClaimGift(int index);

    void Start() override;
    void OnEnable() override { GiftRewardOnDay(); }
    void Update() override;

private:
    std::vector<engine::Subscription> clicks_;
};
