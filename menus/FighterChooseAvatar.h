#pragma once
// One tile of the fighter selection grid: the fighter's portrait on its card colour, a border, the free-try
// badge and one badge per way of unlocking it (the last for an owned fighter).

#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "game/ConfigFighter.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class FighterChooseAvatar : public Corvane::UI::BaseUIComp {
public:
    static constexpr float kFocusedScale = 1.15f;

    engine::Ref<engine::ui::Button> AvatarBG;
    engine::Ref<engine::ui::Image> AvatarBorder, FighterAvatar;
    engine::Ref<engine::GameObject> CommingSoonImage, TrialImage;
    // Entry k for a locked fighter of price type k, the last for an owned one.
    std::vector<engine::Ref<engine::GameObject>> CharacterStatus;

    // In a filled team slot.
    bool IsSelected = false;
    const ConfigFighterRecord* FighterData = nullptr;

    void SetData(const ConfigFighterRecord& record);
    // Not selected, coloured, clickable, not focused.
    void ForceReset();
    // Hides event fighters until the event has started and shows the badge of the fighter's status.
    void UpdateStatus();
    // Taken into a slot (true): greyed and not clickable.
    void SetPicked(bool picked);
    void SetFocused(bool focused);
    bool IsFocused() const;
    void SetColours(engine::Color border, engine::Color background);
    void ShowTrial(bool shown);
};
