#pragma once
// Colour and alpha keys over 0..1, blended linearly between keys: colour over a particle's lifetime.

#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;  // empty: white
    std::vector<GradientAlphaKey> alphaKeys;  // empty: opaque

    static Gradient Between(Color from, Color to);
    Color Evaluate(float time) const;
};

// A curve of values over 0..1 through keys, linear between them and flat beyond them: size over lifetime.
struct CurveKey {
    float time = 0;
    float value = 1;
};

class AnimationCurve {
public:
    std::vector<CurveKey> keys;  // empty: 1 everywhere

    static AnimationCurve Constant(float value) { return {{{0, value}}}; }
    static AnimationCurve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
    float Evaluate(float time) const;
};

}  // namespace engine
