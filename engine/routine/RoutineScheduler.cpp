/*
 * Starts routines, steps them in two passes per frame and frees their frames. A pass tests what
 * each state waits for and resumes the coroutine, which runs until it suspends again and leaves
 * its next wait in that state. Resumed code may start or stop routines itself, so stopping only
 * sets flags, and Collect destroys finished frames once depth_ is back to 0.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
// Allows for rounding in summed frame times: a deadline of 10.5 is met at 10.4999995.
constexpr double kTimeEpsilon = 1e-6;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle h = routine.Release();
    if (!h) {
        // An empty routine gives a state that is already done, so callers need no null check.
        auto empty = std::make_shared<RoutineState>();
        empty->done = true;
        return empty;
    }
    std::shared_ptr<RoutineState> state = h.promise().state;
    state->owner = owner;
    // The shared token can still be asked after the owner itself is gone.
    if (owner) state->ownerLife = owner->Life();
    routines_.push_back(state);
    ++depth_;
    Resume(state);
    --depth_;
    if (depth_ == 0) Collect();
    return state;
}

void RoutineScheduler::Stop(RoutineState& state) {
    state.stopped = true;
    // Only a child started by this routine's own co_await points back to it; a routine awaited
    // through a handle is left alone.
    if (state.child && state.child->parent.lock().get() == &state) Stop(*state.child);
}

// An owner whose destroy was asked for gets no further steps, like its other callbacks.
bool RoutineScheduler::OwnerLeaving(const RoutineState& s) const {
    return s.owner && (s.owner->IsDestroyRequested() || s.owner->gameObject()->IsDestroyRequested());
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
    if (s.Finished() || s.running || Time::frameCount() < s.earliestFrame) return false;
    switch (s.wait) {
    case RoutineWait::Ready:
    case RoutineWait::NextFrame: return true;
    case RoutineWait::Seconds: return Time::timeAsDouble() + kTimeEpsilon >= s.deadline;
    case RoutineWait::RealSeconds: return Time::unscaledTimeAsDouble() + kTimeEpsilon >= s.deadline;
    // A missing predicate ends the wait, here and for While.
    case RoutineWait::Until: return !s.predicate || s.predicate();
    case RoutineWait::While: return !s.predicate || !s.predicate();
    case RoutineWait::EndOfFrame: return false;
    // Catches children that were stopped and routines awaited by handle; a linked child that runs
    // to its end has already resumed its parent.
    case RoutineWait::Child: return !s.child || s.child->Finished();
    }
    return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->ownerLife && !s->ownerLife->alive) {
        s->stopped = true;
        return;
    }
    // The old wait is cleared first, since the coroutine writes its next one into the same fields
    // before resume returns.
    s->wait = RoutineWait::Ready;
    s->child.reset();
    s->predicate = nullptr;
    s->running = true;
    s->handle.resume();
}

void RoutineScheduler::RunFramePass() {
    ++depth_;
    // Routines started during the pass land behind count; they have had their first step already
    // and wait for the next pass.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a routine started during Resume may reallocate the vector.
        auto s = routines_[i];
        // Must come before OwnerLeaving, which follows the raw owner pointer; a stopped state
        // fails IsReady, so that call is skipped.
        if (s->ownerLife && !s->ownerLife->alive) s->stopped = true;
        if (IsReady(*s) && !OwnerLeaving(*s)) Resume(s);
    }
    --depth_;
    if (depth_ == 0) Collect();
}

void RoutineScheduler::RunEndOfFramePass() {
    ++depth_;
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto s = routines_[i];
        // Leaves earliestFrame out, so a routine that began this wait in the current frame goes on
        // in the same frame.
        if (!s->Finished() && !s->running && s->wait == RoutineWait::EndOfFrame && !OwnerLeaving(*s)) Resume(s);
    }
    --depth_;
    if (depth_ == 0) Collect();
}

void RoutineScheduler::Collect() {
    // A routine stopped while it runs is kept until it suspends, since only a suspended coroutine
    // may be destroyed.
    auto finished = [](const std::shared_ptr<RoutineState>& s) { return s->Finished() && !s->running; };
    // Moved out first: destroying a frame may run destructors that start or stop routines.
    std::vector<std::shared_ptr<RoutineState>> dead;
    for (auto& s : routines_)
        if (finished(s)) dead.push_back(s);
    if (dead.empty()) return;
    std::erase_if(routines_, finished);
    // Keeps a Start made by a destructor from collecting in the middle of this loop; what finishes
    // meanwhile waits for the next Collect.
    ++depth_;
    for (auto& s : dead)
        if (s->handle) {
            // Emptied before destroying, so the state, which handles may still share, never offers
            // a dead frame.
            auto h = std::exchange(s->handle, {});
            h.destroy();
        }
    --depth_;
}

void RoutineScheduler::Clear() {
    ++depth_;
    // Destructors run below may start routines, which must not change the list being walked.
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& s : all) {
        s->stopped = true;
        if (s->handle && !s->running) {
            auto h = std::exchange(s->handle, {});
            h.destroy();
        }
    }
    --depth_;
}

}  // namespace engine
