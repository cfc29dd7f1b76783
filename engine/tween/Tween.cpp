/*
 * Runs the clock and life cycle that all kinds of tween share. Advance takes a frame's time
 * through the delay and hands the new position to Goto, which calls Startup once, turns the time
 * into a loop and a progress, and lets Render show it. A sequence bypasses Advance and calls Goto
 * on its children directly. Callbacks may kill the tween, so active_ is tested again before going
 * on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

void Tween::SetTarget(const Object* target) {
    targetId_ = target ? dynamic_cast<const void*>(target) : nullptr;
    targetLife_ = target ? target->Life() : nullptr;
}

void Tween::SetTargetIdentity(const void* id) {
    targetId_ = id;
    targetLife_.reset();
}

void Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    if (!started_) delayLeft_ = delay_;
}

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

double Tween::FullDuration() const {
    if (duration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

bool Tween::TargetGone() const { return targetId_ && targetLife_ && !targetLife_->alive; }

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (!active_ || nested_) return;
    if (TargetGone()) {  // paused or not
        Kill();
        return;
    }
    if (!playing_ || completed_) return;
    double dt = unscaled_ ? unscaledDelta : scaledDelta;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time left over after the delay is played at once: with 0.1 s of delay left, a 0.25 s
        // frame starts the tween at 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    } else if (dt <= 0 && started_) {
        return;  // time stands still: nothing changes
    }
    Goto(position_ + dt);
}

void Tween::Goto(double time) {
    if (!active_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (!active_) return;
    }
    double full = FullDuration();
    bool atEnd = time >= full;
    position_ = std::clamp(time, 0.0, full);
    int loop = 0;
    double progress = 1;
    if (duration_ <= 0 || atEnd) {
        loop = loops_ < 0 ? 0 : loops_ - 1;
    } else {
        loop = static_cast<int>(std::floor(position_ / duration_));
        progress = (position_ - static_cast<double>(loop) * duration_) / duration_;
    }
    // Two yoyo loops end in loop 1 with progress 1 turned to 0, back at the start.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Render(loop, static_cast<float>(progress));
    if (!active_) return;
    if (onUpdate_) {
        auto f = onUpdate_;  // the callback may replace itself
        f();
        if (!active_) return;
    }
    if (!atEnd) {
        // A sequence playing backwards can leave the end again; clearing the flag lets OnComplete
        // run on the next arrival.
        completed_ = false;
        return;
    }
    if (!completed_) Finish();
}

void Tween::Finish() {
    completed_ = true;
    if (onComplete_) {
        auto f = onComplete_;
        f();
    }
    // A nested tween stays active so that its sequence can move it back or replay it.
    if (!nested_) Kill();
}

void Tween::Complete() {
    if (!active_ || (loops_ < 0 && duration_ > 0)) return;
    delayLeft_ = 0;
    Goto(FullDuration());
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete && !completed_) {
        Complete();
        if (!active_) return;
    }
    // Cleared before OnKilled and the callback run, so a Kill from inside them returns at once and
    // OnKill cannot run twice.
    active_ = false;
    playing_ = false;
    OnKilled();
    auto onKill = std::move(onKill_);
    onKill_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    if (onKill) onKill();
}

}  // namespace engine::tween
