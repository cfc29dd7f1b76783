/*
 * Closes through the canvas manager and keeps the instance for reuse.
 */
#include "framework/ui/BaseUIMenu.h"

#include "framework/ui/CanvasManager.h"

namespace Corvane::UI {

void BaseUIMenu::Pop() { CanvasManager::I()->PopSelf(this, false); }

}  // namespace Corvane::UI
