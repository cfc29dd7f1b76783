#pragma once
// Value types shared by renderers and backends: 8-bit colours, screen vertices, blend modes, pixel sizes.

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        auto channel = [](float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color LerpColor(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

// A vertex as the backends take it: screen pixels from the top-left corner (y down), texture
// coordinates from the texture's top-left corner. Renderers convert from world space (y up) into this.
struct Vertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

enum class BlendMode { Alpha, Additive };

// Whole pixels from the top-left corner, like Vertex positions.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
