/*
 * Holds the steps shared by both sides' fighters at set-up and at death. LowerSortingOrders shifts
 * the skeleton's drawing order, and FallsLastOfTeam tells a fighter's OnDead whether the match is
 * decided.
 */
#include "fighters/SideControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/states/CharacterDeadState.h"
#include "fighters/states/CharacterIdleState.h"

namespace SideControl {

void LowerSortingOrders(BaseCharacter& fighter, int drop) {
    if (!fighter.animator) return;
    engine::GameObject* skeleton = fighter.animator->gameObject();
    skeleton->SetActive(false);
    for (auto* renderer : skeleton->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSortingOrder(renderer->sortingOrder() - drop);
    // The skeleton ends up active, whatever it was before the call.
    skeleton->SetActive(true);
}

bool FallsLastOfTeam(BaseCharacter& fighter) {
    if (fighter.isDead()) return false;
    // Before the dead flag is set, so the change takes effect.
    fighter.ChangeState(fighter.deadState);
    BattleInformation* team = fighter.BattleInfo();
    // The falling fighter still counts as alive here.
    if (!team || team->AliveCount() <= 1) return true;
    // Named with its class to bypass the virtual call: the override would come back into this
    // function.
    fighter.BaseCharacter::OnDead();
    // The surviving opponent drops its current action before the partner enters.
    if (BaseCharacter* opponent = fighter.Opponent()) opponent->ChangeState(opponent->idleState);
    team->SwitchCharacter(0, true);
    return false;
}

}  // namespace SideControl
