#pragma once
// A tween of one value read and written through functions; its curve is built from the start value that is
// read when the tween first runs (after its delay), so chained tweens start where the previous one ended.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine::tween {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value at an eased fraction of the way.
    using Curve = std::function<T(float eased)>;
    using CurveMaker = std::function<Curve(const T& start)>;

    ValueTween(Getter getter, Setter setter, CurveMaker makeCurve, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), makeCurve_(std::move(makeCurve)) {}

    // Straight from the start value to the end value.
    static CurveMaker StraightTo(T end) {
        return [end](const T& start) -> Curve { return [start, end](float t) { return Interpolate(start, end, t); }; };
    }

protected:
    void Startup() override { curve_ = makeCurve_(getter_()); }
    void Render(int, float progress) override { setter_(curve_(Evaluate(ease(), progress))); }

private:
    Getter getter_;
    Setter setter_;
    CurveMaker makeCurve_;
    Curve curve_;
};

}  // namespace engine::tween
