#pragma once
// One timed animation: delay, duration, ease, loops, scaled or unscaled time, callbacks, and the object it
// animates. Game code holds a TweenHandle, never a Tween; TweenManager or a sequence owns the tween itself.

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine::tween {

class TweenSequence;

class Tween {
public:
    using Callback = std::function<void()>;

    explicit Tween(float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Binds the tween to an object: it dies quietly with it, and KillTweensOf(object) finds it.
    void SetTarget(const Object* target);
    // For a target that is not an engine object: found by KillTweensOf, but it must outlive the tween.
    void SetTargetIdentity(const void* id);
    // Identity of what the tween animates (the most derived object), for KillTweensOf.
    const void* TargetId() const { return targetId_; }

    void SetDelay(float seconds);
    void SetEase(Ease ease) { ease_ = ease; }
    // -1 loops for ever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetOnUpdate(Callback f) { onUpdate_ = std::move(f); }
    void SetOnComplete(Callback f) { onComplete_ = std::move(f); }
    void SetOnKill(Callback f) { onKill_ = std::move(f); }

    double Duration() const { return duration_; }
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return nested_; }

    // One frame of the manager: the tween's own clock, delay first.
    void Advance(float scaledDelta, float unscaledDelta);
    // Places the tween at a time since its start (delay excluded), loops included.
    void Goto(double time);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Jumps to the end and completes; nothing for endless loops.
    void Complete();
    // Stops for good; OnKill runs once. With complete, the tween first jumps to its end.
    void Kill(bool complete = false);

    // Time of all loops; infinite for endless loops.
    double FullDuration() const;

protected:
    // Takes the start values the first time the tween runs (after its delay).
    virtual void Startup() {}
    // Shows the tween at a linear progress in [0, 1] of the given loop (already reversed on yoyo's way back).
    virtual void Render(int loop, float progress) = 0;
    virtual void OnKilled() {}
    Ease ease() const { return ease_; }
    LoopType loopType() const { return loopType_; }
    void SetDuration(double duration) { duration_ = duration; }

private:
    friend class TweenSequence;
    bool TargetGone() const;
    void Finish();

    double duration_;
    float delay_ = 0;
    double delayLeft_ = 0;
    double position_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool nested_ = false;
    const void* targetId_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;
    Callback onUpdate_, onComplete_, onKill_;
};

}  // namespace engine::tween
