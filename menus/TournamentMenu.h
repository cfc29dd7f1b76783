#pragma once
// The tournament bracket screen: the sixteen teams, how far each got, the cup and its champion. NEXT leads to
// the player's next match through the booster popup; CLAIM (a champion) and QUIT (out, or lost) end the
// tournament; BACK returns to the game modes with the tournament still running.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class TournamentCharacterItem;

class TournamentMenu : public Corvane::UI::BaseUIMenu {
public:
    TournamentMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    engine::Ref<engine::GameObject> EventBG;
    // Team order of stage 0.
    std::vector<engine::Ref<TournamentCharacterItem>> FighterItems;
    std::vector<engine::Ref<engine::ui::Image>> ProgressLine, MatchStatusIcon;
    engine::Ref<engine::ui::Button> BackButton, NextButton, ClaimButton, QuitButton;
    engine::Ref<engine::ui::Image> GoldCup;
    std::array<engine::Ref<engine::ui::Image>, 2> ChampionBackgroundAvatar, ChampionAvatar;

    void Init(const Corvane::UI::UIParams& initParams) override;
    // A click on the first shown of CLAIM, QUIT and BACK.
    void HandleSafeChoice() override;
    void OnEnable() override;

    void UpdateUI();

private:
    void UpdateButtons();
    void UpdateChampion();
    void OnNext();
    void OnBack();
    void FinishTournament();

    std::vector<engine::Subscription> clicks_;
    bool finishing_ = false;
};
