#pragma once
// What the player's and the computer's fighters do alike: their skeleton drawn behind the other side's,
// and a fallen fighter handing over to its living partner.

class BaseCharacter;

namespace SideControl {

// Every renderer under the main animator's object, inactive ones included, is drawn `drop` orders lower.
void LowerSortingOrders(BaseCharacter& fighter, int drop);
// The dead pose, then a living partner jumps in. True only when this was the team's last fighter: the caller
// then decides the end of the match. A fighter that is already dead does nothing.
bool FallsLastOfTeam(BaseCharacter& fighter);

}  // namespace SideControl
