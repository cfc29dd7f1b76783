/*
 * Maps each Ease value to its tweeny curve and evaluates it from 0 to 1, so a caller can use the
 * result as a blend fraction. The input is clamped first, the result is not.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace engine::tween {
namespace {

// A template because each tweeny curve is a type of its own. The float ends make the curve compute
// in float; integer ends would lose the fraction.
template <typename Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    using E = tweeny::easing;
    // Circular curves have no value outside [0, 1].
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return Run(E::linear, t);
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    // At t = 0.5 the In form gives 0.25, the Out form 0.75 and the InOut form 0.5; the higher
    // powers bend further from the straight line.
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    // The exponential curves do not meet their ends exactly; pin them so a finished tween sits on its target.
    case Ease::InExpo: return t <= 0 ? 0 : Run(E::exponentialIn, t);
    case Ease::OutExpo: return t >= 1 ? 1 : Run(E::exponentialOut, t);
    // Both ends need pinning here, as this curve approaches its start and its target
    // exponentially.
    case Ease::InOutExpo: return t <= 0 ? 0 : t >= 1 ? 1 : Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    // Back and elastic results may pass below 0 or above 1, and clamping them would flatten the
    // overshoot.
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached just for a value outside the enumerators, which then behaves as linear.
    return t;
}

}  // namespace engine::tween
