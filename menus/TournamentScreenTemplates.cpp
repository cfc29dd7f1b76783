/*
 * Builds the tournament screen from its layout by finding objects by name and storing them in the
 * fields of TournamentMenu and its team items. Register hands BindTournament to UiLayout, which
 * calls it with a view of the layout. Teams and champion are found by fixed paths, while the
 * bracket's lines and nodes are gathered by walking its tree. Names in the layout and in this code
 * must therefore change together.
 */
#include "menus/TournamentScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "game/GlobalInfo.h"
#include "menus/TournamentCharacterItem.h"
#include "menus/TournamentManager.h"
#include "menus/TournamentMenu.h"

#include <string>
#include <string_view>

namespace TournamentScreenTemplates {
namespace {

using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

constexpr std::string_view kNodeName = "MatchStatusIcon";

// Depth-first search below the given transform, which is not tested itself. The first exact match
// wins, so StartLine1 never picks up StartLine10, and null means that no descendant has the name.
engine::Transform* FindDeep(engine::Transform* under, std::string_view name) {
    for (engine::Transform* child : under->children()) {
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// Every line of the bracket and every node, however deep the tree nests them.
void CollectBracket(engine::Transform* at, TournamentMenu* menu) {
    for (engine::Transform* child : at->children()) {
        // Any image not named as a node counts as a line, so other pictures placed under the
        // bracket would be recoloured with the lines. Objects without an image are still descended
        // into.
        if (auto* image = child->gameObject()->GetComponent<Image>())
            (child->gameObject()->name() == kNodeName ? menu->MatchStatusIcon : menu->ProgressLine).emplace_back(image);
        CollectBracket(child, menu);
    }
}

TournamentCharacterItem* BindTeam(const UiLayoutView& view, engine::Transform* bracket, int team) {
    std::string at = "Teams/Team" + std::to_string(team);
    engine::GameObject* object = view.Find(at);
    if (!object) return nullptr;
    auto* item = object->AddComponent<TournamentCharacterItem>();
    // Paths nest by slot: for team 4, slot 1 the portrait is
    // Teams/Team4/AvatarBackground1/FighterAvatar1.
    view.Collect<Image>(at + "/ItemBG", item->ItemBG);
    for (int slot = 0; slot < 2; ++slot) {
        std::string avatar = at + "/AvatarBackground" + std::to_string(slot);
        view.Collect<Image>(avatar, item->AvatarBackground);
        view.Collect<Image>(avatar + "/FighterAvatar" + std::to_string(slot), item->FighterAvatar);
        if (engine::GameObject* lost = view.Find(avatar + "/LostImage" + std::to_string(slot))) item->LostImage.emplace_back(lost);
    }
    item->FighterName = view.Get<Text>(at + "/FighterName");
    // The start line lives in the bracket's tree, not under the team, hence the search by name.
    // CollectBracket gathers the same image among the progress lines, so the menu's reset reaches
    // it too.
    engine::Transform* start = bracket ? FindDeep(bracket, "StartLine" + std::to_string(team)) : nullptr;
    if (start) item->StartLine = start->gameObject()->GetComponent<Image>();
    return item;
}

void BindTournament(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<TournamentMenu>();
    menu->EventBG = view.Find("EventBG");
    engine::GameObject* bracket = view.Find("Bracket");
    if (bracket) CollectBracket(bracket->transform(), menu);
    // A missing team is stored as null instead of being skipped. The index in FighterItems must
    // stay the team number, because UpdateUI derives the stage 0 slots from it.
    for (int team = 0; team < TournamentManager::MaxParticipation; ++team)
        menu->FighterItems.emplace_back(BindTeam(view, bracket ? bracket->transform() : nullptr, team));
    menu->BackButton = view.Get<Button>("BackButton");
    menu->NextButton = view.Get<Button>("NextButton");
    menu->ClaimButton = view.Get<Button>("ClaimButton");
    menu->QuitButton = view.Get<Button>("QuitButton");
    menu->GoldCup = view.Get<Image>("Champion/GoldCup");
    for (std::size_t k = 0; k < menu->ChampionAvatar.size(); ++k) {
        // Each portrait is a child of its own background and both carry the same index, which is
        // also the fighter's place in the champion team.
        std::string background = "Champion/ChampionBackgroundAvatar" + std::to_string(k);
        menu->ChampionBackgroundAvatar[k] = view.Get<Image>(background);
        menu->ChampionAvatar[k] = view.Get<Image>(background + "/ChampionAvatar" + std::to_string(k));
    }
}

}  // namespace

void Register() { Corvane::UI::UiLayout::RegisterScreen(std::string("UI/") + GlobalInfo::UIMenuTournament, BindTournament); }

}  // namespace TournamentScreenTemplates
