/*
 * Generates gradient, circle and noise textures in code. Each function raises its dimensions to at
 * least one pixel, computes a colour for every pixel from its position, and passes the buffer to
 * Texture::Create, whose size check it therefore meets.
 */
#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

int AtLeastOne(int v) { return std::max(1, v); }

// Eases t with zero slope at 0 and 1, so noise cells join without visible creases.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// A repeatable value in [0, 1] for a lattice point.
float Lattice(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates hash repeatably too.
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so both 0 and 1 can be reached.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    // Floor, not truncation, keeps the fractions below in [0, 1) for negative coordinates.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - x0), fy = Smooth(y - y0);
    float top = Mathf::LerpUnclamped(Lattice(x0, y0, seed), Lattice(x0 + 1, y0, seed), fx);
    float bottom = Mathf::LerpUnclamped(Lattice(x0, y0 + 1, seed), Lattice(x0 + 1, y0 + 1, seed), fx);
    return Mathf::LerpUnclamped(top, bottom, fy);
}

}  // namespace

std::shared_ptr<const Texture> TextureFactory::LinearGradient(int width, int height, Color from, Color to, GradientDirection direction) {
    width = AtLeastOne(width);
    height = AtLeastOne(height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    bool vertical = direction == GradientDirection::Vertical;
    // One less than the pixel count, so the last pixel gets exactly the end colour. At height 5
    // the top row has along 4 of 4. A single pixel would divide by zero, so it counts one step and
    // takes the start colour.
    int steps = std::max(1, (vertical ? height : width) - 1);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            int along = vertical ? (height - 1 - row) : x;  // rows are stored from the top
            pixels[static_cast<std::size_t>(row) * width + x] = Color32::From(LerpColor(from, to, static_cast<float>(along) / steps));
        }
    return Texture::Create(width, height, std::move(pixels), "gradient");
}

std::shared_ptr<const Texture> TextureFactory::Circle(int diameter, Color color, float softness) {
    diameter = AtLeastOne(diameter);
    float radius = diameter * 0.5f;
    // At least one pixel of fade smooths the edge even at softness 0. With diameter 16 and
    // softness 0.5 the fade is 4, so a pixel 6 from the centre gets (8 - 6) / 4 = half coverage.
    float fade = std::max(1.0f, Mathf::Clamp01(softness) * radius);
    std::vector<Color32> pixels(static_cast<std::size_t>(diameter) * diameter);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            float coverage = Mathf::Clamp01((radius - std::sqrt(dx * dx + dy * dy)) / fade);
            Color c = color;
            c.a *= coverage;
            pixels[static_cast<std::size_t>(y) * diameter + x] = Color32::From(c);
        }
    return Texture::Create(diameter, diameter, std::move(pixels), "circle");
}

std::shared_ptr<const Texture> TextureFactory::Noise(int width, int height, std::uint32_t seed, float cellSize, Color low, Color high) {
    width = AtLeastOne(width);
    height = AtLeastOne(height);
    // The lattice spacing in pixels: with 8, pixel 12 lies at 1.5, midway between lattice points 1
    // and 2. The minimum of 1 also rules out division by zero.
    float cell = std::max(1.0f, cellSize);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = Color32::From(LerpColor(low, high, ValueNoise(x / cell, y / cell, seed)));
    return Texture::Create(width, height, std::move(pixels), "noise");
}

}  // namespace engine
