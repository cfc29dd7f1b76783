/*
 * Draws every number from one Mersenne Twister that starts from a fixed seed, so a run repeats as
 * long as the calls come in the same order.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(0x4b1c1a5u);
    return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // The distribution excludes its upper bound, so the bound moves one float up to make max
    // reachable; the cap below catches rounding past it.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
    float v = d(Generator());
    return v > max ? max : v;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    // Redrawing points from the square's corners keeps the density even; about 79% of draws are
    // kept.
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine
