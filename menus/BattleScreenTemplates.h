#pragma once
// Registers the templates of the screens around a match: the versus screen "UI/PreBattle" and the booster
// popup "UI/Popup/BoosterPopup", with the textures they use.

namespace BattleScreenTemplates {

void Register();

}  // namespace BattleScreenTemplates
