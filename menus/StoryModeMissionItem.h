#pragma once
// One node of the story map: a mission's number, its normal or boss look, its stars once it is playable and a
// notice while a won mission's fighter is still to be taken; the node after the last mission says coming soon.

#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "game/ConfigStoryMode.h"

#include <array>
#include <optional>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class StoryModeMissionItem : public Corvane::UI::BaseUIComp {
public:
    static constexpr int kStars = 3;

    engine::Ref<engine::ui::Button> ClickButton;
    engine::Ref<engine::ui::Text> CommingSoonText, LevelText;
    engine::Ref<engine::GameObject> UnclaimedNotice, StarImageHolder, NormalHolder, BossHolder;
    std::array<engine::Ref<engine::ui::Image>, kStars> ProgressStarImage;
    engine::Ref<engine::ui::Image> NormalImage, BossImage, BossImage_CharacterIcon;

    std::optional<StoryModeMission> Data;
    int MissionLevel = 0;

    // The locked look: no stars, no notice, every picture grey.
    void Awake() override;
    // Without a mission: the coming-soon node.
    void SetData(int level, const std::optional<StoryModeMission>& data);
    void UpdateStatus(int currentProgress);

    // The fighter a won mission pays is not owned: the player can still take it after a video.
    static bool HasUnclaimedFighter(const StoryModeMission& mission, int progress);

private:
    void SetGrey(bool grey);
};
