#pragma once
// Base of the game's reusable UI parts (list items, bars, overlays).

#include "engine/core/Behaviour.h"

namespace Corvane::UI {

class BaseUIComp : public engine::Behaviour {};

}  // namespace Corvane::UI
