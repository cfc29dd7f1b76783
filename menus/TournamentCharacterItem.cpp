/*
 * Shows one team of the bracket and lights its way towards the cup. ShowFighter fills the two
 * fighter slots, while UpdateUI compares the team's WinCount with the tournament's current round
 * to tell whether it is still in. The path is found by walking up the transform parents from
 * StartLine; it is cut into segments on first use and then kept, so later changes to the hierarchy
 * are not seen.
 */
#include "menus/TournamentCharacterItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigFighter.h"
#include "game/GlobalInfo.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/MenuWidgets.h"
#include "menus/TournamentManager.h"

namespace {

constexpr const char* kNodeName = "MatchStatusIcon";

// Null in gives null out, and so does an object without an Image; the walk in BuildSegments ends
// on that.
engine::ui::Image* ImageOf(engine::Transform* at) { return at ? at->gameObject()->GetComponent<engine::ui::Image>() : nullptr; }

engine::ui::Image* NodeOf(engine::Transform* at) {
    for (engine::Transform* child : at->children())
        if (child->gameObject()->name() == kNodeName) return ImageOf(child);
    return nullptr;
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    // Lists may be shorter than the number of slots; a missing entry reads as null and is skipped.
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void TournamentCharacterItem::ShowFighter(std::size_t slot, int id) {
    if (slot < CharacterIds.size()) CharacterIds[slot] = id;
    const ConfigFighterRecord* record = id >= 0 ? FighterUnlock::Record(id) : nullptr;
    if (engine::ui::Image* avatar = At(FighterAvatar, slot)) {
        if (record) avatar->sprite = FighterPortraits::Avatar(*record);
        // Without a record the picture is hidden, not cleared, and the background keeps its last
        // colour.
        avatar->SetEnabled(record != nullptr);
    }
    if (engine::ui::Image* background = At(AvatarBackground, slot); background && record) background->color = record->BackgroundColor;
    if (slot == 0) MenuWidgets::SetText(FighterName, record ? record->name : std::string());
}

// From the start line up through the parents that are lines: a node among an object's children closes the
// stage below it, and the object itself starts the next one.
void TournamentCharacterItem::BuildSegments() {
    mSegmentsBuilt = true;
    mSegments.clear();
    mSegments.emplace_back();
    // With lines A, B and C going up and a node among C's children, segment 0 is A and B closed by
    // that node, and segment 1 starts with C. Without a StartLine one empty segment remains.
    for (engine::Transform* at = StartLine ? StartLine->transform() : nullptr; at; at = at->parent()) {
        engine::ui::Image* line = ImageOf(at);
        if (!line) break;
        if (engine::ui::Image* node = NodeOf(at)) {
            mSegments.back().icon = node;
            mSegments.emplace_back();
        }
        mSegments.back().lines.emplace_back(line);
    }
}

const std::vector<TournamentCharacterItem::LineSegment>& TournamentCharacterItem::Segments() {
    if (!mSegmentsBuilt) BuildSegments();
    return mSegments;
}

void TournamentCharacterItem::UpdateUI() {
    Segments();
    bool stillIn = TournamentManager::I().Data().CurrentRound == WinCount;
    for (const auto& list : {&FighterAvatar, &AvatarBackground})
        for (const auto& image : *list)
            if (image) image->greyMaterial = !stillIn;
    for (const auto& lost : LostImage) MenuWidgets::Show(lost, !stillIn);
    for (const auto& background : ItemBG)
        if (background) background->color.a = stillIn ? 1 : kOutAlpha;

    const GlobalInfo* info = GlobalInfo::I();
    // A team out after 2 wins lights segments 0 to 2: nodes 0 and 1 are shown as won, node 2 as
    // lost.
    for (int k = 0; k <= WinCount && k < static_cast<int>(mSegments.size()); ++k) {
        const LineSegment& segment = mSegments[static_cast<std::size_t>(k)];
        if (segment.icon) {
            bool won = k < WinCount || stillIn;
            segment.icon->sprite.texture = info->TournamentNodeStatus[won ? GlobalInfo::kNodeWon : GlobalInfo::kNodeLost];
        }
        for (const auto& line : segment.lines)
            if (line) line->color = info->TournamentWinColor;
    }
}
