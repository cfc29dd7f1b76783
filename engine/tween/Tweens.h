#pragma once
// Tweens for game code. Each factory starts a tween that runs from this frame's tween phase on and returns
// its handle:
//
//   tween::Move(transform, {0, 3, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   tween::Sequence().Append(tween::Scale(t, 1.2f, 0.1f)).Append(tween::Scale(t, 1.0f, 0.1f)).SetLoops(-1);
//
// Defaults: ease OutQuad (sequences Linear), no delay, one loop, scaled time. A tween takes its start value
// when it first runs, after its delay. Tweens on a transform or a coloured component die quietly with it
// (OnKill still runs); a missing target gives an inactive handle.
//
//   Move, LocalMove         position or local position to a point
//   Scale                   local scale to a vector or a uniform factor
//   Rotate                  z rotation in world degrees
//   Fade, ColorTo           alpha or whole colour of anything IColored (renderers, UI images and texts, groups)
//   To, Value               a float through a getter and setter, or from one value to another into a callback
//   Jump                    arcs to a world point: jumpPower high, numJumps times, x and z straight
//   Path                    world position through points (the current position first), even speed
//   ShakePosition, ShakeScale   zig-zag around the local position or scale, back to it at the end
//   Sequence                an empty timeline to append, join and insert tweens, intervals and callbacks
//   KillTweensOf            kills the running tweens of a target

#include "engine/core/Colored.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <vector>

namespace engine::tween {

TweenHandle Move(Transform* target, Vector3 to, float duration);
TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
TweenHandle Scale(Transform* target, Vector3 to, float duration);
TweenHandle Scale(Transform* target, float to, float duration);
TweenHandle Rotate(Transform* target, float toDegrees, float duration);
TweenHandle Fade(IColored* target, float toAlpha, float duration);
TweenHandle ColorTo(IColored* target, Color to, float duration);
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
TweenHandle Jump(Transform* target, Vector3 to, float jumpPower, int numJumps, float duration);
TweenHandle Path(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);
TweenHandle ShakePosition(Transform* target, float duration, ShakeSettings settings = {});
TweenHandle ShakeScale(Transform* target, float duration, ShakeSettings settings = {});
SequenceHandle Sequence();

int KillTweensOfIdentity(const void* target, bool complete);
// Kills the running tweens made on the target; with complete, each first jumps to its end. The number killed.
template <typename T>
int KillTweensOf(const T* target, bool complete = false) {
    return KillTweensOfIdentity(target ? dynamic_cast<const void*>(target) : nullptr, complete);
}

}  // namespace engine::tween
