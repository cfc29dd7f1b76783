#pragma once
// Where the battle camera's view ends, for skills that leave the screen or stop at its edges.

#include "battle/BattleCamera.h"

namespace SkillView {

// World x of the view's edges.
inline float Left() { return BattleCamera::Position().x + BattleCamera::GetLeft(); }
inline float Right() { return BattleCamera::Position().x + BattleCamera::GetRight(); }

// Beyond the edges by more than the margin.
inline bool IsOffView(float x, float left, float right, float margin = 0) {
    return x < left - margin || x > right + margin;
}
inline bool IsOffView(float x, float margin = 0) { return IsOffView(x, Left(), Right(), margin); }

// Clamped to the edges, with the margin inside them.
inline float ClampToView(float x, float left, float right, float margin = 0) {
    if (x < left + margin) return left + margin;
    if (x > right - margin) return right - margin;
    return x;
}

}  // namespace SkillView
