#pragma once
// The battle camera's effects as the fighters call them; they do nothing until the camera is built.

#include "engine/core/Math.h"

class BattleCamera {
public:
    static void Shake(float /*amplitude*/, float /*duration*/) {}
    static void StartSlowMotionFX(float /*duration*/, bool /*isCritical*/) {}
    static void BlackEffect(float /*alpha*/, float /*duration*/, float /*fadeTime*/) {}
    static void StartBlackFX(float /*alpha*/, float /*fadeTime*/) {}
    static void EndBlackFX(float /*fadeTime*/) {}
    // The camera's position and its view edges as offsets from its x.
    static engine::Vector3 Position() { return {}; }
    static float GetLeft() { return 0; }
    static float GetRight() { return 0; }
};
