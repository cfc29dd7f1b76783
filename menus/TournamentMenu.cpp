/*
 * Draws the bracket from TournamentManager and turns button clicks into moves between menus. Init
 * subscribes the clicks, then UpdateUI paints teams and cup while UpdateButtons picks the buttons
 * that fit the state. The menu keeps no tournament state of its own beyond a guard against ending
 * it twice: each refresh asks the manager again. Leaving by NEXT hands both teams to GameManager
 * first, and ending goes through ClaimReward.
 */
#include "menus/TournamentMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/AudioManager.h"
#include "game/ConfigFighter.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/MenuWidgets.h"
#include "menus/TournamentCharacterItem.h"
#include "menus/TournamentManager.h"

namespace {

void Play(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

bool Shown(const engine::Ref<engine::ui::Button>& button) { return button && button->gameObject()->activeSelf(); }

// How many stages past the first hold the team at the head of one of their teams.
int WinsOf(const TournamentManager& tour, int firstId) {
    // Stages store teams as pairs of slots, so stepping by two compares team heads only. A team
    // heading a pair in stages 1 and 2 but not in 3 or 4 gives 2; the champion gives 4. The break
    // keeps a stage from counting twice.
    int wins = 0;
    for (int k = 1; k < TournamentManager::EndRound; ++k) {
        std::vector<int> stage = tour.GetRoundFighters(k);
        for (std::size_t slot = 0; slot < stage.size(); slot += 2)
            if (stage[slot] == firstId) {
                ++wins;
                break;
            }
    }
    return wins;
}

}  // namespace

void TournamentMenu::OnEnable() { MenuWidgets::Show(EventBG.get(), LimitedEventManager::I().IsActivateNow()); }

void TournamentMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    finishing_ = false;
    // Init can run again on the same menu. The handlers are subscribed only while the list is
    // empty, otherwise one click would run them twice.
    if (clicks_.empty()) {
        if (NextButton) clicks_.push_back(NextButton->onClick_.Subscribe([this] { OnNext(); }));
        if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
        for (const auto& finish : {ClaimButton, QuitButton})
            if (finish) clicks_.push_back(finish->onClick_.Subscribe([this] { FinishTournament(); }));
    }
    UpdateUI();
    UpdateButtons();
}

void TournamentMenu::UpdateButtons() {
    const TournamentManager& tour = TournamentManager::I();
    // Exactly one of the three states holds, in this order: a match to play, a cup to claim, or
    // nothing left but to quit. BACK accompanies the first two and is hidden in the third.
    bool playing = tour.GetOpponent().has_value();
    bool claim = !playing && tour.CanClaimReward();
    bool quit = !playing && !claim;
    MenuWidgets::Show(NextButton, playing);
    MenuWidgets::Show(ClaimButton, claim);
    MenuWidgets::Show(QuitButton, quit);
    MenuWidgets::Show(BackButton, !quit);
}

void TournamentMenu::UpdateUI() {
    const GlobalInfo* info = GlobalInfo::I();
    // Lines and nodes go back to their neutral look before the teams refresh below, so that this
    // reset cannot wipe what a team paints in its own UpdateUI.
    for (const auto& line : ProgressLine)
        if (line) line->color = info->TournamentLoseColor;
    for (const auto& icon : MatchStatusIcon)
        if (icon) icon->sprite.texture = info->TournamentNodeStatus[GlobalInfo::kNodeOpen];

    const TournamentManager& tour = TournamentManager::I();
    std::vector<int> first = tour.GetRoundFighters(0);
    for (std::size_t t = 0; t < FighterItems.size(); ++t) {
        TournamentCharacterItem* item = FighterItems[t].get();
        if (!item) continue;
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // Team t owns slots 2t and 2t + 1 of stage 0, so team 3 reads slots 6 and 7. A slot
            // past the end gives -1, and a fighter is shown again only when its id differs.
            std::size_t at = 2 * t + slot;
            int id = at < first.size() ? first[at] : -1;
            if (id != item->CharacterIds[slot]) item->ShowFighter(slot, id);
        }
        item->WinCount = WinsOf(tour, item->CharacterIds[0]);
        item->UpdateUI();
    }
    UpdateChampion();
}

void TournamentMenu::UpdateChampion() {
    const GlobalInfo* info = GlobalInfo::I();
    TournamentManager::Team champion = TournamentManager::I().GetWinTournamentCharacter();
    // A negative first id means that there is no champion yet: the cup takes the lose colour and
    // both portraits are hidden. An id without a record hides just its own portrait.
    bool decided = champion[0] >= 0;
    if (GoldCup) GoldCup->color = decided ? info->TournamentWinColor : info->TournamentLoseColor;
    for (std::size_t i = 0; i < champion.size(); ++i) {
        const ConfigFighterRecord* record = decided ? FighterUnlock::Record(champion[i]) : nullptr;
        MenuWidgets::Show(ChampionBackgroundAvatar[i], record != nullptr);
        MenuWidgets::Show(ChampionAvatar[i], record != nullptr);
        if (!record) continue;
        if (ChampionAvatar[i]) ChampionAvatar[i]->sprite = FighterPortraits::Avatar(*record);
        if (ChampionBackgroundAvatar[i]) ChampionBackgroundAvatar[i]->color = record->BackgroundColor;
    }
}

void TournamentMenu::OnNext() {
    std::optional<TournamentManager::Team> opponent = TournamentManager::I().GetOpponent();
    // An opponent exists only while the player has two fighters, which is what makes reading
    // player[0] and player[1] below valid.
    if (!opponent) return;
    Play(MenuSoundIndex::CLICK);
    GameManager* game = GameManager::I();
    const auto& player = TournamentManager::I().Data().PlayerFighterIds;
    game->P1FighterID = {player[0], player[1]};
    game->P2FighterID = *opponent;
    MenuNav::PushIfBuilt(GlobalInfo::UIPopupBooster);
}

void TournamentMenu::OnBack() {
    Play(MenuSoundIndex::BACK);
    MenuNav::PushAndClose(GlobalInfo::UIMenuGameMode, this);
}

void TournamentMenu::FinishTournament() {
    if (finishing_) return;
    // Stays set until the next Init, so a second click cannot call ClaimReward again while the
    // first is still leading out.
    finishing_ = true;
    engine::Ref<TournamentMenu> self(this);
    auto toModes = [self] {
        // The callback may run after this menu is gone. The reference then tests false and the
        // game modes are opened without closing anything.
        if (self) MenuNav::PushAndClose(GlobalInfo::UIMenuGameMode, self.get());
        else MenuNav::PushIfBuilt(GlobalInfo::UIMenuGameMode);
    };
    // Exactly one side runs toModes: a grant takes it as its callback, while a false return leaves
    // it to be run here.
    if (!TournamentManager::I().ClaimReward(toModes)) toModes();
    Play(MenuSoundIndex::CHOOSE);
}

void TournamentMenu::HandleSafeChoice() {
    // NEXT is left out on purpose of the order: during a running tournament the choice falls to
    // BACK, and for a champion CLAIM comes before BACK.
    for (const auto& button : {ClaimButton, QuitButton, BackButton})
        if (Shown(button)) {
            button->onClick_.Invoke();
            return;
        }
}
