#pragma once
// Easing curves and loop kinds for tweens; the curves are tweeny's.

namespace engine::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Restart plays every loop from the start; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

// The eased fraction of a progress in [0, 1]; back and elastic curves leave [0, 1] on the way.
float Evaluate(Ease ease, float progress);

}  // namespace engine::tween
