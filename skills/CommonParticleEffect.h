#pragma once
// An effect a template places beside itself: a template path and where, in the template's space.

#include "engine/core/Math.h"

#include <string>

struct CommonParticleEffect {
    std::string prefab;  // template path
    engine::Vector3 offset;
};
