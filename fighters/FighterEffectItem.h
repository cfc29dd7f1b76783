#pragma once
// An effect template paired with the offset it is spawned at.

#include "engine/core/Math.h"

#include <string>

struct FighterEffectItem {
    std::string prefab;      // template path; empty: no template
    engine::Vector3 offset;  // body space, or world space with x mirrored by facing (dash, ground smash)
};
