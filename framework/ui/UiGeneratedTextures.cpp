/*
 * Draws textures from JSON recipes and registers them by name. RegisterGeneratedTextures walks the
 * recipes and gives each new name to Make, which checks size and colours and picks a drawing
 * function by "kind". The ring, star, pile and cup functions here compute every pixel on the CPU,
 * row by row, and hand the finished array to Texture::Create; the other kinds go to
 * TextureFactory. Null is the signal for failure all the way up, and a JSON type error is turned
 * into null as well.
 */
#include "framework/ui/UiGeneratedTextures.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/UiTextures.h"
#include "framework/ui/UiTheme.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::UI {

namespace {

using nlohmann::json;
using engine::Color;
using engine::TextureFactory;

// Limits on what a recipe may ask for; the drawing functions do not check them, so code that calls
// those directly chooses its own sizes. 36 coins fill exactly 8 rows, as 8 * 9 / 2 = 36.
constexpr int kLargestSide = 2048;
constexpr int kLargestPile = 36;

// One recipe together with the theme that resolves its colours. It holds references only, so it
// must not outlive either; it is made for a single call of Make.
struct Recipe {
    const json& entry;
    const UiTheme& theme;

    std::optional<Color> ColorOf(const char* key, Color fallback) const {
        // A missing colour takes the fallback, but one that is present and does not parse comes
        // back empty, which makes Make reject the recipe.
        if (!entry.contains(key)) return fallback;
        return theme.ParseColor(entry[key]);
    }
    // "size": n or [w, h], each side within 1..kLargestSide.
    std::optional<std::pair<int, int>> Size() const {
        // value() returns a copy, and binding it to a const reference keeps that copy alive to the
        // end of the method. A missing "size" becomes null, which fails both forms below.
        const json& size = entry.value("size", json());
        auto side = [](const json& v) -> std::optional<int> {
            if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > kLargestSide) return std::nullopt;
            return v.get<int>();
        };
        if (size.is_array() && size.size() == 2) {
            auto w = side(size[0]), h = side(size[1]);
            if (w && h) return std::pair{*w, *h};
            return std::nullopt;
        }
        if (auto s = side(size)) return std::pair{*s, *s};
        return std::nullopt;
    }
};

std::shared_ptr<const engine::Texture> Make(const Recipe& recipe) {
    std::string kind = recipe.entry.value("kind", "");
    auto size = recipe.Size();
    auto from = recipe.ColorOf("from", Color::Black()), to = recipe.ColorOf("to", Color::White());
    auto color = recipe.ColorOf("color", Color::White());
    // Size and all three colours are checked before the kind is looked at, so a wrong "to" rejects
    // a ring too, though a ring does not use it.
    if (!size || !from || !to || !color) return nullptr;
    if (kind == "gradient") {
        // Every string other than "horizontal" means vertical.
        auto direction = recipe.entry.value("direction", "vertical") == "horizontal" ? engine::GradientDirection::Horizontal
                                                                                    : engine::GradientDirection::Vertical;
        return TextureFactory::LinearGradient(size->first, size->second, *from, *to, direction);
    }
    // Circle, ring and star are square and use only the width; the height of a [w, h] size still
    // has to be in range but has no effect on them.
    if (kind == "circle") return TextureFactory::Circle(size->first, *color, recipe.entry.value("softness", 0.0f));
    if (kind == "ring") return RingTexture(size->first, std::clamp(recipe.entry.value("band", 0.1f), 0.0f, 1.0f));
    if (kind == "cup") return CupTexture(size->first, size->second, *color);
    // Shape values out of range are pulled to the nearest limit instead of failing the recipe: 2
    // points become 3, and 20 become 12.
    if (kind == "star") return StarTexture(size->first, std::clamp(recipe.entry.value("points", 5), 3, 12), std::clamp(recipe.entry.value("inner", 0.45f), 0.1f, 1.0f));
    if (kind == "pile") return PileTexture(size->first, size->second, *color, std::clamp(recipe.entry.value("count", 1), 1, kLargestPile));
    if (kind == "noise")
        return TextureFactory::Noise(size->first, size->second, recipe.entry.value("seed", 1u), std::max(1.0f, recipe.entry.value("cell", 8.0f)),
                                     *from, *to);
    // An unknown or missing kind ends here and is reported by the caller as a recipe that does not
    // parse.
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::Texture> RingTexture(int diameter, float band) {
    float radius = static_cast<float>(diameter) * 0.5f;
    float inner = radius * (1 - band);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            // Distances are measured from the pixel's centre, hence the half, which keeps the ring
            // symmetrical in the picture.
            float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            float d = std::sqrt(dx * dx + dy * dy);
            // Coverage is the distance in pixels to the nearer of the two edges, cut to 0..1, so
            // each edge fades over one pixel. With diameter 100 and band 0.1 the band runs from 45
            // to 50: a pixel at 45.5 gets 0.5, one at 47 gets 1, and one at 44 gets 0.
            float coverage = engine::Mathf::Clamp01(std::min(radius - d, d - inner));
            pixels[static_cast<std::size_t>(y * diameter + x)] = engine::Color32::From({1, 1, 1, coverage});
        }
    return engine::Texture::Create(diameter, diameter, std::move(pixels), "ring");
}

// A white star, point up, its inner corners at `inner` of the radius; edges smoothed by 4 x 4 samples.
std::shared_ptr<const engine::Texture> StarTexture(int diameter, int points, float inner) {
    float radius = static_cast<float>(diameter) * 0.5f;
    // Half the angle between two neighbouring points, which is the angle from a point to the next
    // inner corner: 36 degrees for 5 points.
    float sector = engine::Mathf::PI / static_cast<float>(points);
    // The star's edge at angle a from the top: the side from the nearest point (radius) to the next inner corner.
    float px = 0, py = radius;
    float qx = radius * inner * std::sin(sector), qy = radius * inner * std::cos(sector);
    auto edge = [&](float a) {
        // std::remainder folds the angle to within one sector of the nearest point and fabs
        // mirrors it, so one side stands for all of them. With 5 points, 100 degrees becomes 28,
        // as 100 - 72 = 28.
        float theta = std::fabs(std::remainder(a, 2 * sector));  // 0 at a point, `sector` at an inner corner
        float ex = qx - px, ey = qy - py;
        // Where the ray from the centre at theta crosses the line from (px, py) to (qx, qy), found
        // with cross products. At theta 0 the quotient reduces to the radius, and at `sector` it
        // gives the inner corner's distance.
        float across = std::sin(theta) * ey - std::cos(theta) * ex;
        // A value near zero means the ray runs parallel to the side and the division would blow
        // up, so the full radius is used.
        return std::fabs(across) < 1e-6f ? radius : (px * ey - py * ex) / across;
    };
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - radius;
                    float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - radius;
                    float d = std::sqrt(dx * dx + dy * dy);
                    // Texture rows run top to bottom: the point at the top is at negative dy.
                    if (d <= edge(std::atan2(dx, -dy))) ++inside;
                }
            // The share of the 16 samples inside becomes the alpha: 8 inside gives 0.5. The colour
            // stays white even where nothing is covered.
            pixels[static_cast<std::size_t>(y * diameter + x)] = engine::Color32::From({1, 1, 1, static_cast<float>(inside) / 16});
        }
    return engine::Texture::Create(diameter, diameter, std::move(pixels), "star");
}

// Coins in rows, the widest at the bottom, each a disc with a darker rim; the pile fills the width.
std::shared_ptr<const engine::Texture> PileTexture(int width, int height, engine::Color color, int count) {
    // Finds the smallest bottom row whose full triangle holds all coins. For 5 coins, rows of 1
    // and 2 hold 1 and 3, and a row of 3 holds 6, so the bottom is 3.
    int bottom = 1;
    while (bottom * (bottom + 1) / 2 < count) ++bottom;
    // The coin takes its share of the width unless the picture is lower than that, in which case
    // the height limits it. 5 coins in 90 x 60 get a diameter of 30.
    float diameter = std::min(static_cast<float>(width) / static_cast<float>(bottom), static_cast<float>(height));
    // Rows rise by less than a diameter, so each row overlaps the one below.
    float radius = diameter * 0.5f, step = diameter * 0.7f;
    engine::Color rim{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a};
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), engine::Color32{255, 255, 255, 0});
    auto coin = [&](float cx, float cy) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                float d = std::sqrt(dx * dx + dy * dy);
                float coverage = engine::Mathf::Clamp01(radius - d);
                if (coverage <= 0) continue;
                engine::Color fill = d > radius * 0.78f ? rim : color;
                auto& pixel = pixels[static_cast<std::size_t>(y * width + x)];
                // A later coin replaces the colour beneath but never lowers the alpha. Without the
                // max, its soft edge would cut a half-transparent line into the coin it lies on.
                pixel = engine::Color32::From({fill.r, fill.g, fill.b, std::max(coverage, pixel.a / 255.0f)});
            }
    };
    int left = count;
    for (int row = 0; left > 0; ++row) {
        // Each row holds one coin fewer than the one below, and the last takes what is left: 5
        // coins give rows of 3 and 2. Drawing starts at the bottom, so upper coins lie over lower
        // ones. The choice of `bottom` makes the coins run out before a row could shrink to zero.
        int inRow = std::min(left, bottom - row);
        // Centres the row: two coins of 30 in a width of 90 have their centres at 30 and 60.
        float start = (static_cast<float>(width) - static_cast<float>(inRow) * diameter) * 0.5f + radius;
        for (int i = 0; i < inRow; ++i) coin(start + static_cast<float>(i) * diameter, static_cast<float>(height) - radius - static_cast<float>(row) * step);
        left -= inRow;
    }
    return engine::Texture::Create(width, height, std::move(pixels), "pile");
}

namespace {

// Whether a point of the cup's unit square (x right, y up) is inside the cup.
bool InsideCup(float x, float y) {
    float dx = x - 0.5f;
    auto inBox = [x, y](float left, float right, float bottom, float top) { return x >= left && x <= right && y >= bottom && y <= top; };
    float bowlY = y - 0.66f;
    // A disc of radius 0.3 cut off flat at the height where the lip begins. It reaches down to
    // 0.36, below the stem's top at 0.4, so bowl and stem join without a gap.
    bool bowl = dx * dx + bowlY * bowlY <= 0.09f && y <= 0.8f;
    // fabs mirrors one handle to both sides. Only points beyond its centre pass the test below,
    // which leaves the outer half of a ring 0.04 thick.
    float handleX = std::fabs(dx) - 0.27f, handleY = y - 0.68f;
    float handle = std::sqrt(handleX * handleX + handleY * handleY);
    bool handles = handleX > 0 && handle >= 0.07f && handle <= 0.11f;
    // The boxes are, in order, the lip, the stem and the two steps of the foot; neighbours share
    // an edge or overlap, so the shape stays in one piece.
    return bowl || handles || inBox(0.22f, 0.78f, 0.8f, 0.86f) || inBox(0.46f, 0.54f, 0.2f, 0.4f) || inBox(0.34f, 0.66f, 0.12f, 0.2f) ||
           inBox(0.28f, 0.72f, 0.04f, 0.12f);
}

}  // namespace

std::shared_ptr<const engine::Texture> CupTexture(int width, int height, engine::Color color) {
    constexpr int kSamples = 4;  // per side of a pixel, for smooth edges
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Width and height are scaled to 0..1 separately, so a picture that is not
                    // square stretches the cup.
                    float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(width);
                    // Rows count downwards while the cup is described with y up, hence the flip.
                    float y = 1 - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(height);
                    inside += InsideCup(x, y) ? 1 : 0;
                }
            float coverage = static_cast<float>(inside) / (kSamples * kSamples);
            pixels[static_cast<std::size_t>(row * width + column)] = engine::Color32::From({color.r, color.g, color.b, color.a * coverage});
        }
    return engine::Texture::Create(width, height, std::move(pixels), "cup");
}

void RegisterGeneratedTextures(const json& recipes, std::string_view file, const UiTheme& theme) {
    if (!recipes.is_object()) return;
    for (const auto& [name, entry] : recipes.items()) {
        // A registered name is left alone, so the first recipe for a name wins and building a
        // layout again does not redraw its textures.
        if (engine::ui::UiTextures::IsRegistered(name)) continue;
        std::shared_ptr<const engine::Texture> texture;
        // json's value() throws when a key holds another type, such as a string for "softness".
        // Catching it per entry lets the remaining recipes go on.
        try {
            if (entry.is_object()) texture = Make(Recipe{entry, theme});
        } catch (const json::exception&) {
            texture = nullptr;
        }
        if (!texture) {
            engine::Log::Error("{}: texture '{}' does not parse, skipped", file, name);
            continue;
        }
        engine::ui::UiTextures::Register(name, std::move(texture));
    }
}

}  // namespace Corvane::UI
