/*
 * Builds a played profile in the live GameData singleton, saves it, and wipes the singleton again.
 * Save registries and profile are cleared both before and after, so earlier state does not leak
 * into the file and the seeded state does not stay in memory.
 */
#include "game/ReturningPlayer.h"

#include "framework/save/SaveGameManager.h"
#include "game/FighterTableView.h"
#include "game/GameData.h"

#include <memory>

namespace {

constexpr int kMenuTutorialsDone = 2;

// Unlocks the ids as free fighters; the real table may not be loaded, so a table of just these stands in.
void OwnFighters(const std::vector<int>& ids) {
    std::shared_ptr<const FighterTableView> saved;
    // Copies the current entries, as SetCurrent below replaces that table; with no current table,
    // saved stays null and null is restored.
    if (const FighterTableView* current = FighterTableView::Current()) saved = std::make_shared<FighterTableList>(current->Entries());
    std::vector<FighterTableView::Entry> entries;
    for (int id : ids) entries.push_back({id, 0, FighterTableView::kPriceGold});
    FighterTableView::SetCurrent(std::make_shared<FighterTableList>(std::move(entries)));
    for (int id : ids) GameData::I().UnlockFighter(id, FighterUnlockReason::FREE, "seed");
    FighterTableView::SetCurrent(std::move(saved));
}

}  // namespace

void SaveReturningPlayer(const ReturningPlayer& player) {
    auto& saves = Corvane::SaveGameManager::I();
    GameData& data = GameData::I();
    saves.ClearRegistries();
    data.ResetForTests();
    data.RegisterSaveData();
    OwnFighters(player.fighters);
    std::vector<int> selection{0, 2};
    // Missing fighters keep the defaults: {5} gives the selection {5, 2}. A non-negative first id
    // makes start-up skip the first-launch path.
    for (std::size_t i = 0; i < selection.size() && i < player.fighters.size(); ++i) selection[i] = player.fighters[i];
    data.SetLastSelectFighter(selection);
    data.SetIsDoneTutorial(player.tutorialDone);
    if (player.tutorialDone) data.CompleteTutorial(kMenuTutorialsDone);
    if (player.gold > 0) data.AddSoftCurrency(player.gold);
    if (player.diamonds > 0) data.AddHardCurrency(player.diamonds);
    data.SetStoryModeProgress(player.storyProgress);
    if (player.restSeconds > 0) data.SetStoryModeLockTime(player.restSeconds);
    saves.Save(true, true, true);
    saves.ClearRegistries();
    data.ResetForTests();
}
