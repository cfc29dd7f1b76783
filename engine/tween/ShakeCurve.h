#pragma once
// The offsets of a shake: a zig-zag of random directions drawn once from engine::Random (so a seeded run
// repeats), walked in equal steps and ending back at zero.

#include "engine/core/Math.h"

#include <vector>

namespace engine::tween {

struct ShakeSettings {
    Vector2 strength{1, 1};
    int vibrato = 10;         // direction changes per second
    float randomness = 90;    // degrees, 0 to 180: how far each turn may stray from a straight reversal
    bool fadeOut = true;      // the strength falls to zero over the shake
};

class ShakeCurve {
public:
    ShakeCurve(float duration, const ShakeSettings& settings);

    // The offset at a fraction of the shake.
    Vector2 At(float fraction) const;
    const std::vector<Vector2>& Points() const { return points_; }

private:
    std::vector<Vector2> points_;  // from zero back to zero
};

}  // namespace engine::tween
