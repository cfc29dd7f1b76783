/*
 * The effect's Awake adds a Flakes graphic to its own object and hands it the settings; an overlay
 * then also hides itself and schedules its move to the front. Each frame Flakes::Update advances
 * the flakes, and Populate draws them as rounded quads. Positions are fractions of the rectangle,
 * while sizes, speeds and sway are canvas units.
 */
#include "framework/ui/UISnowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/MainThreadDispatcher.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Corvane::UI {

namespace {

// How far below the bottom edge a flake falls before it comes back in at the top, as a share of the height.
constexpr float kWrapMargin = 0.05f;
constexpr float kTurn = 6.2831853f;

// The distribution requires min <= max, so a reversed range collapses to its min: 22 to 8 gives
// 22.
float Uniform(std::minstd_rand& random, float min, float max) {
    return std::uniform_real_distribution<float>(min, std::max(min, max))(random);
}

UISnowEffect::Flake NewFlake(const UISnowEffect::Settings& s, float y, std::minstd_rand& random) {
    UISnowEffect::Flake f;
    f.x = Uniform(random, 0, 1);
    f.y = y;
    f.size = Uniform(random, s.minSize, s.maxSize);
    f.speed = Uniform(random, s.minSpeed, s.maxSpeed);
    f.phase = Uniform(random, 0, kTurn);
    f.swayRate = Uniform(random, 0.6f, 1.4f);
    return f;
}

}  // namespace

void UISnowEffect::Flakes::Awake() {
    Graphic::Awake();
    raycastTarget_ = false;
    color = settings_.color;
    flakes_.clear();
    // A negative count would turn into a huge size in the cast.
    flakes_.reserve(static_cast<std::size_t>(std::max(settings_.count, 0)));
    for (int i = 0; i < settings_.count; ++i) flakes_.push_back(NewFlake(settings_, Uniform(random_, 0, 1), random_));
}

void UISnowEffect::Flakes::Update() {
    engine::ui::Rect area = rectTransform()->rect();
    if (!area.empty()) Advance(engine::Time::unscaledDeltaTime(), area.size());
}

void UISnowEffect::Flakes::Advance(float seconds, engine::Vector2 area) {
    if (area.y <= 0) return;
    for (Flake& f : flakes_) {
        // Turns canvas units into a fraction: 100 units a second for 0.1 s in a height of 1000
        // lowers y by 0.01.
        f.y -= f.speed * seconds / area.y;
        f.phase = std::fmod(f.phase + f.swayRate * seconds, kTurn);
        // Past -0.05 the flake is rerolled and restarts at 1.05, so the jump happens outside the
        // rectangle.
        if (f.y < -kWrapMargin) f = NewFlake(settings_, 1 + kWrapMargin, random_);
    }
}

void UISnowEffect::Flakes::Populate(engine::ui::UiDrawContext& context) const {
    if (color.a <= 0) return;
    engine::ui::Rect area = rectTransform()->rect();
    if (area.empty()) return;
    float scale = std::fabs(transform()->lossyScale().x);
    for (const Flake& f : flakes_) {
        float x = area.x + f.x * area.width + settings_.sway * std::sin(f.phase);
        float y = area.y + f.y * area.height;
        engine::ui::Rect flake{x - f.size / 2, y - f.size / 2, f.size, f.size};
        // Half the side makes the quad round. The radius also takes the world scale: size 20 at
        // scale 1.5 gives 15.
        EmitQuad(context, flake, {0, 0, 1, 1}, color).cornerRadius = f.size / 2 * scale;
    }
}

void UISnowEffect::Awake() {
    engine::Application& app = engine::Application::Current();
    // Flakes::Awake creates the flakes from its settings, so they must be assigned before it
    // wakes, inside this build bracket.
    app.BeginBuild();
    flakes_ = gameObject()->AddComponent<Flakes>();
    flakes_->settings_ = settings_;
    app.EndBuild();
    // A plain snowing screen stops here, so it stays visible and does not run the singleton's
    // Awake.
    if (!settings_.overlay) return;
    ManualSingletonMono<UISnowEffect>::Awake();
    gameObject()->SetActive(false);
    // Hidden, it cannot run a routine of its own.
    MainThreadDispatcher::I()->StartRoutine(MoveToFrontNextFrame(this));
}

// Takes a Ref because the effect may be destroyed during the wait.
engine::Routine UISnowEffect::MoveToFrontNextFrame(engine::Ref<UISnowEffect> effect) {
    co_await engine::NextFrame{};
    if (effect) effect->transform()->SetAsLastSibling();
}

}  // namespace Corvane::UI
