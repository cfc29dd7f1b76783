#pragma once
// Registers the two casino screens; both build the one casino layout, the event screen in its winter look.

namespace CasinoScreenTemplates {
void Register();
}
