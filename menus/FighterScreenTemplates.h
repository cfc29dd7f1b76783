#pragma once
// Registers the templates of fighter selection, the shop and the unlock popup.

namespace FighterScreenTemplates {
void Register();
}
