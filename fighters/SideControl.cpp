#include "fighters/SideControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/states/CharacterIdleState.h"

namespace SideControl {

void LowerSortingOrders(BaseCharacter& fighter, int drop) {
    if (!fighter.animator) return;
    engine::GameObject* skeleton = fighter.animator->gameObject();
    skeleton->SetActive(false);
    for (auto* renderer : skeleton->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSortingOrder(renderer->sortingOrder() - drop);
    skeleton->SetActive(true);
}

bool IsLastOfTeam(const BaseCharacter& fighter) {
    BattleInformation* team = fighter.BattleInfo();
    return !team || team->AliveCount() <= 1;
}

void PartnerTakesOver(BaseCharacter& dead) {
    dead.BaseCharacter::OnDead();
    if (BaseCharacter* opponent = dead.Opponent()) opponent->ChangeState(opponent->idleState);
    if (BattleInformation* team = dead.BattleInfo()) team->SwitchCharacter(0, true);
}

}  // namespace SideControl
