#pragma once
// The engine's one random generator; tests seed it for repeatable runs.

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // A whole number in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A float in [min, max].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
};

}  // namespace engine
