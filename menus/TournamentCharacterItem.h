#pragma once
// One team's entry in the tournament bracket: its two fighters, the first one's name, and the path of lines
// and match nodes from the entry to the cup, lit as far as the team got.

#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"

#include <array>
#include <vector>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class TournamentCharacterItem : public Corvane::UI::BaseUIComp {
public:
    // The bracket lines of one stage and the node that closes them (none for the last stretch to the cup).
    struct LineSegment {
        std::vector<engine::Ref<engine::ui::Image>> lines;
        engine::Ref<engine::ui::Image> icon;
    };

    static constexpr float kOutAlpha = 0.5f;

    std::vector<engine::Ref<engine::ui::Image>> ItemBG, AvatarBackground, FighterAvatar;
    std::vector<engine::Ref<engine::GameObject>> LostImage;
    engine::Ref<engine::ui::Text> FighterName;
    // The first line of the team's path; its parents up the bracket are the rest.
    engine::Ref<engine::ui::Image> StartLine;

    // The ids shown; -1 before the first bracket.
    std::array<int, 2> CharacterIds{-1, -1};
    int WinCount = 0;

    // Shows the team's fighter `id` in slot `slot` (-1 or an unknown id: an empty slot).
    void ShowFighter(std::size_t slot, int id);
    // Greys a team that is out and lights its path up to its last match.
    void UpdateUI();
    const std::vector<LineSegment>& Segments();

private:
    void BuildSegments();

    std::vector<LineSegment> mSegments;
    bool mSegmentsBuilt = false;
};
