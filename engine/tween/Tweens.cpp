/*
 * Builds the tweens game code asks for and hands them to the current manager. A property tween is
 * a getter, a setter and a curve maker; the maker gets the value found when the tween first runs,
 * so a delayed or sequenced tween starts from where its object is by then. Transforms, coloured
 * objects and plain numbers take separate routes because their targets' lives are watched
 * differently. A missing target or function gives an empty handle, on which chained settings do
 * nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

#include <cmath>

namespace engine::tween {
namespace {

template <typename T>
using Curve = typename ValueTween<T>::Curve;

template <typename TweenType>
std::shared_ptr<TweenType> Start(std::shared_ptr<TweenType> tween) {
    // Without an application nothing holds the tween after the call, so the returned handle reads
    // as inactive.
    if (auto* manager = TweenManager::Current()) manager->Add(tween);
    return tween;
}

template <typename T>
TweenHandle StartValue(const Object* target, std::function<T()> get, std::function<void(const T&)> set,
                       typename ValueTween<T>::CurveMaker curve, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), std::move(curve), duration);
    tween->SetTarget(target);
    return TweenHandle(Start(std::move(tween)));
}

bool Present(const void* target) {
    if (!target) Log::Warning("Tween target missing");
    return target != nullptr;
}

// A transform's vector property through its getter and setter, checked against its life on every use.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
TweenHandle TransformVector(Transform* target, typename ValueTween<Vector3>::CurveMaker curve, float duration) {
    if (!Present(target)) return {};
    Ref<Transform> ref(target);
    return StartValue<Vector3>(
        target, [ref] { return ref ? (ref.get()->*Get)() : Vector3{}; },
        [ref](const Vector3& v) {
            if (ref) (ref.get()->*Set)(v);
        },
        std::move(curve), duration);
}

TweenHandle Colored(IColored* target, typename ValueTween<Color>::CurveMaker curve, float duration) {
    if (!Present(target)) return {};
    // An IColored need not be an engine object, so this cast finds out at run time.
    auto* object = dynamic_cast<const Object*>(target);
    // The lambdas keep a plain pointer; for an engine object Goto tests its life before they are
    // used.
    auto tween = std::make_shared<ValueTween<Color>>(
        [target] { return target->GetColor(); }, [target](const Color& c) { target->SetColor(c); }, std::move(curve),
        duration);
    // A coloured engine object ends its tweens when destroyed; anything else must outlive them.
    if (object) tween->SetTarget(object);
    else tween->SetTargetIdentity(dynamic_cast<const void*>(target));
    return TweenHandle(Start(std::move(tween)));
}

// The shake's points are drawn when the tween first runs, around the value it finds then.
ValueTween<Vector3>::CurveMaker ShakeAround(float duration, ShakeSettings settings) {
    // The settings are copied into the maker, while copies of the finished curve share one shake.
    return [duration, settings](const Vector3& start) -> Curve<Vector3> {
        auto shake = std::make_shared<ShakeCurve>(duration, settings);
        return [start, shake](float t) {
            Vector2 offset = shake->At(t);
            return start + Vector3{offset.x, offset.y, 0};
        };
    };
}

}  // namespace

TweenHandle Move(Transform* target, Vector3 to, float duration) {
    return TransformVector<&Transform::position, &Transform::SetPosition>(
        target, ValueTween<Vector3>::StraightTo(to), duration);
}

TweenHandle LocalMove(Transform* target, Vector3 to, float duration) {
    return TransformVector<&Transform::localPosition, &Transform::SetLocalPosition>(
        target, ValueTween<Vector3>::StraightTo(to), duration);
}

TweenHandle Scale(Transform* target, Vector3 to, float duration) {
    return TransformVector<&Transform::localScale, &Transform::SetLocalScale>(
        target, ValueTween<Vector3>::StraightTo(to), duration);
}

TweenHandle Scale(Transform* target, float to, float duration) { return Scale(target, Vector3{to, to, to}, duration); }

// The angle runs as a plain number without wrapping at 360: from 350 to 10 it turns back by 340
// degrees, not on by 20.
TweenHandle Rotate(Transform* target, float toDegrees, float duration) {
    if (!Present(target)) return {};
    Ref<Transform> ref(target);
    return StartValue<float>(
        target, [ref] { return ref ? ref->rotation() : 0.0f; },
        [ref](const float& degrees) {
            if (ref) ref->SetRotation(degrees);
        },
        ValueTween<float>::StraightTo(toDegrees), duration);
}

TweenHandle Fade(IColored* target, float toAlpha, float duration) {
    // Only alpha moves: the other channels stay whatever they are meanwhile.
    return Colored(target, [target, toAlpha](const Color& start) -> Curve<Color> {
        return [target, from = start.a, toAlpha](float t) {
            Color c = target->GetColor();
            c.a = Interpolate(from, toAlpha, t);
            return c;
        };
    }, duration);
}

TweenHandle ColorTo(IColored* target, Color to, float duration) {
    return Colored(target, ValueTween<Color>::StraightTo(to), duration);
}

// No object is bound, so KillTweensOf cannot find this tween and it does not die with anything the
// functions refer to; SetTarget on the handle adds that.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    if (!getter || !setter) return {};
    return StartValue<float>(nullptr, std::move(getter), [setter](const float& v) { setter(v); },
                             ValueTween<float>::StraightTo(to), duration);
}

// The getter returns a constant, so the tween starts at from however late it runs.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) return {};
    return To([from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle Jump(Transform* target, Vector3 to, float jumpPower, int numJumps, float duration) {
    float jumps = static_cast<float>(std::max(1, numJumps));
    return TransformVector<&Transform::position, &Transform::SetPosition>(
        target,
        [to, jumpPower, jumps](const Vector3& start) -> Curve<Vector3> {
            return [start, to, jumpPower, jumps](float t) {
                // The phase restarts at 0 for each jump: with 2 jumps, t = 0.25 gives 0.5, the top
                // of the first.
                float phase = t * jumps - std::floor(t * jumps);
                Vector3 p = Interpolate(start, to, t);
                // The factor 4 * phase * (1 - phase) is 0 at take-off and landing and 1 halfway,
                // so jumpPower is the height above the straight line and t = 1 lands on the target
                // point.
                p.y += jumpPower * 4 * phase * (1 - phase);
                return p;
            };
        },
        duration);
}

TweenHandle Path(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type) {
    return TransformVector<&Transform::position, &Transform::SetPosition>(
        target,
        [waypoints = std::move(waypoints), type](const Vector3& start) -> Curve<Vector3> {
            // The position found at the start comes first, so waypoints need not repeat it; with
            // no waypoints the object stays put.
            std::vector<Vector3> points{start};
            points.insert(points.end(), waypoints.begin(), waypoints.end());
            // Copies of the curve share one measured path. At clamps its fraction, so a t outside
            // [0, 1] stays at the path's ends.
            auto path = std::make_shared<PathCurve>(std::move(points), type);
            return [path](float t) { return path->At(t); };
        },
        duration);
}

// The offsets begin and end at zero, so the object returns to the local position it had when the
// shake began.
TweenHandle ShakePosition(Transform* target, float duration, ShakeSettings settings) {
    return TransformVector<&Transform::localPosition, &Transform::SetLocalPosition>(
        target, ShakeAround(duration, settings), duration);
}

// Offsets are added, not multiplied: a scale of 1 with strength 1 swings between 0 and 2 at most.
TweenHandle ShakeScale(Transform* target, float duration, ShakeSettings settings) {
    return TransformVector<&Transform::localScale, &Transform::SetLocalScale>(
        target, ShakeAround(duration, settings), duration);
}

// The manager gets the sequence while it is still empty, so add the children before the next tween
// phase first runs it. Tweens passed in leave the manager's list once nested.
SequenceHandle Sequence() { return SequenceHandle(Start(std::make_shared<TweenSequence>())); }

int KillTweensOfIdentity(const void* target, bool complete) {
    auto* manager = TweenManager::Current();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace engine::tween
