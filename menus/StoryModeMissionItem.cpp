/*
 * Draws one node of the story map from a mission and the player's progress. Awake puts the node in
 * its locked look, SetData stores the mission and picks which holder shows, and UpdateStatus lifts
 * the locked look. SetData has to run before UpdateStatus, which does nothing while no mission is
 * stored.
 */
#include "menus/StoryModeMissionItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/MenuWidgets.h"

#include <string>

using MenuWidgets::Show;

void StoryModeMissionItem::Awake() {
    Show(StarImageHolder, false);
    Show(UnclaimedNotice, false);
    SetGrey(true);
}

void StoryModeMissionItem::SetGrey(bool grey) {
    for (const auto* image : {&NormalImage, &BossImage, &BossImage_CharacterIcon})
        if (*image) (*image)->greyMaterial = grey;
}

void StoryModeMissionItem::SetData(int level, const std::optional<StoryModeMission>& data) {
    Data = data;
    MissionLevel = level;
    if (!data) {
        Show(NormalHolder, true);
        Show(BossHolder, false);
        Show(CommingSoonText, true);
        Show(LevelText, false);
        return;
    }
    Show(NormalHolder, !data->IsBoss);
    Show(BossHolder, data->IsBoss);
    if (data->IsBoss && BossImage_CharacterIcon) {
        const ConfigFighterRecord* boss = FighterUnlock::Record(data->CharacterIds[0]);
        if (boss) FighterUnlock::ShowFullPortrait(BossImage_CharacterIcon.get(), *boss, 0.5f);
        if (ClickButton) ClickButton->targetGraphic_ = BossImage_CharacterIcon.get();
    }
    Show(CommingSoonText, false);
    // Levels count from 0, the label from 1.
    MenuWidgets::SetText(LevelText, std::to_string(level + 1));
}

bool StoryModeMissionItem::HasUnclaimedFighter(const StoryModeMission& mission, int progress) {
    // For a CHARACTER reward, Amount holds the fighter's id. With progress 5, mission id 4 counts
    // as won and id 5 does not.
    return mission.MissionID < progress && mission.Reward.Type == RewardType::CHARACTER && !GameData::I().IsUnlockedFighter(mission.Reward.Amount);
}

void StoryModeMissionItem::UpdateStatus(int currentProgress) {
    if (!Data || MissionLevel > currentProgress) return;
    if (LevelText) LevelText->color = engine::Color::White();
    SetGrey(false);
    Show(StarImageHolder, true);
    int rank = GameData::I().GetStoryMissionRank(Data->MissionID);
    // Rank 2 leaves stars 0 and 1 coloured and greys star 2.
    for (int i = 0; i < kStars; ++i)
        if (auto& star = ProgressStarImage[static_cast<std::size_t>(i)]) star->greyMaterial = i >= rank;
    Show(UnclaimedNotice, HasUnclaimedFighter(*Data, currentProgress));
}
