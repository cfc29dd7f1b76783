/*
 * Evaluates keyed colours and numbers over time through one shared linear sampler. Gradient
 * samples colour and alpha from separate lists, so their key times need not match.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Keys are taken in time order as given; get reads the value of a key.
template <typename Key, typename Get>
auto Sample(const std::vector<Key>& keys, float time, Get get) {
    // Reading the front key needs a non-empty list, which the callers check first.
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // Time 0.25 between keys at 0 and 0.5 gives t 0.5; values 1 and 3 there blend to 2.
            float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
            auto a = get(keys[i - 1]), b = get(keys[i]);
            return a + (b - a) * t;
        }
    return get(keys.back());
}

// Supplies the arithmetic Sample needs, without alpha, which has its own keys.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

Gradient Gradient::Between(Color from, Color to) {
    return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    Rgb rgb{1, 1, 1};
    if (!colorKeys.empty()) rgb = Sample(colorKeys, time, [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    float alpha = alphaKeys.empty() ? 1.0f : Sample(alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 1;
    return Sample(keys, time, [](const CurveKey& k) { return k.value; });
}

}  // namespace engine
