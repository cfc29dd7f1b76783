#pragma once
// What the player's and the computer's fighters do alike: their skeleton drawn behind the other side's,
// and a fallen fighter handing over to its living partner.

class BaseCharacter;

namespace SideControl {

// Every renderer under the main animator's object, inactive ones included, is drawn `drop` orders lower.
void LowerSortingOrders(BaseCharacter& fighter, int drop);
// Until it dies, a fighter's partner still counts as alive.
bool IsLastOfTeam(const BaseCharacter& fighter);
// The partner jumps in and the opponent stops what it was doing; the fighter's own death runs first.
void PartnerTakesOver(BaseCharacter& dead);

}  // namespace SideControl
