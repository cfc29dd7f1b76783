#pragma once
// Textures drawn by code, since the game ships no art: gradients, round dots and smooth noise.

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

namespace engine {

enum class GradientDirection { Horizontal, Vertical };

class TextureFactory {
public:
    // Horizontal runs from left to right, vertical from bottom to top.
    static std::shared_ptr<const Texture> LinearGradient(int width, int height, Color from, Color to,
                                                         GradientDirection direction = GradientDirection::Vertical);
    // A filled disc with a one-pixel smooth rim; softness (0..1) is the share of the radius that fades out.
    static std::shared_ptr<const Texture> Circle(int diameter, Color color, float softness = 0);
    // Smooth value noise between two colours, the same for the same seed; cellSize is the feature size in pixels.
    static std::shared_ptr<const Texture> Noise(int width, int height, std::uint32_t seed, float cellSize,
                                                Color low = Color::Black(), Color high = Color::White());
};

}  // namespace engine
