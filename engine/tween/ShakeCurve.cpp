/*
 * Draws a random zig-zag of offsets once in the constructor and then reads it by linear
 * interpolation, so the same fraction gives the same offset again.
 */
#include "engine/tween/ShakeCurve.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

ShakeCurve::ShakeCurve(float duration, const ShakeSettings& s) {
    int turns = std::max(2, Mathf::RoundToInt(static_cast<float>(s.vibrato) * std::max(0.0f, duration)));
    float randomness = Mathf::Clamp(s.randomness, 0.0f, 180.0f);
    float angle = Random::Range(0.0f, 360.0f);
    points_.reserve(static_cast<std::size_t>(turns) + 1);
    points_.push_back({});
    for (int i = 0; i < turns - 1; ++i) {
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        // For 5 turns the four drawn offsets have power 1, 0.8, 0.6 and 0.4 before the closing
        // zero.
        float power = s.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(turns) : 1.0f;
        float radians = angle * Mathf::Deg2Rad;
        points_.push_back({std::cos(radians) * s.strength.x * power, std::sin(radians) * s.strength.y * power});
    }
    points_.push_back({});
}

Vector2 ShakeCurve::At(float fraction) const {
    float steps = static_cast<float>(points_.size() - 1);
    float at = Mathf::Clamp01(fraction) * steps;
    // At fraction 1 the last pair is used with k = 1, as the final point has no successor.
    auto i = std::min(static_cast<std::size_t>(at), points_.size() - 2);
    float k = at - static_cast<float>(i);
    return points_[i] + (points_[i + 1] - points_[i]) * k;
}

}  // namespace engine::tween
