#pragma once
// The versus screen between the menus and a match: completes the computer's team, spends a free try, counts
// the match, shows both teams and hands over to the battle scene no sooner than a second after it opened.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/GameEnums.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class PreBattleMenu : public Corvane::UI::BaseUIMenu {
public:
    // It covers the splash of the first launch and every menu; the battle start closes this layer.
    PreBattleMenu() { _UILayer = Corvane::UI::eUILayer::AlwaysOnTop; }

    static constexpr float kMinimumShowSeconds = 1;
    // Engine time before which the battle may not start; -1 before first use.
    static inline float sForceLoadingTime = -1;

    engine::Ref<engine::GameObject> EventBG;
    engine::Ref<engine::Transform> P1;
    engine::Ref<engine::Transform> P2;
    engine::Ref<engine::ui::Image> P1Image;
    engine::Ref<engine::ui::Image> P2Image;
    // Each label's parent is its name plate.
    engine::Ref<engine::ui::Text> P1NameText;
    engine::Ref<engine::ui::Text> P2NameText;
    // One per team slot: the player's two, then the computer's two.
    std::array<engine::Ref<engine::ui::Image>, 4> AvatarBG;
    std::array<engine::Ref<engine::ui::Image>, 4> SelectedCharacterSmallAvatar;

    void OnEnable() override;

    // The computer's empty slots facing a player fighter, filled from the roster without anyone already in
    // the match; preset slots stay. A slot stays empty when nobody is left to draw.
    static std::array<int, 2> CompleteOpponents(const std::array<int, 2>& player, std::array<int, 2> computer,
                                                const std::vector<int>& roster);
    // The player's first fighter that is not owned, which spends the match's one free try; -1 when all are.
    static int FreeTrySlot(const std::array<int, 2>& player, const std::function<bool(int)>& isOwned);
    // The daily mission a match of this mode counts for, if any.
    static std::optional<int> DailyMissionFor(GameMode mode);

private:
    engine::Routine CRLoadBattleScene();
    void ShowSides();
    void ShowTeamSlots();
    void ShowNamePlates(bool show);
};
