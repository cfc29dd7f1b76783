/*
 * Implements the coroutine side of routines: what happens when one is created, waits, throws or
 * ends. Each co_await passes through await_transform, which packs the wait into an Awaiter;
 * await_suspend then copies it into the RoutineState, where the scheduler reads it. The final
 * awaiter marks the routine done and may pass control straight to a waiting parent. Frames
 * suspended at their end are not freed here but left to the scheduler.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

// The state may be gone already, hence the lock. A routine without an owner has no life token and
// depends on its own flags alone.
bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->Finished() && (!s->ownerLife || s->ownerLife->alive);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Frees a coroutine that was never started. After Release the handle is empty and the frame
// belongs to whoever took it.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine Routine::promise_type::get_return_object() {
    // The promise shares ownership of the state, while the state holds only a plain handle back,
    // so the two form no ownership cycle.
    state = std::make_shared<RoutineState>();
    state->handle = Handle::from_promise(*this);
    return Routine(state->handle);
}

// Rethrows to find the type for the log. The coroutine then goes on to its final suspension, so it
// counts as done and a waiting parent continues as if the child had ended normally.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return Awaiter(RoutineWait::NextFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    Awaiter a(RoutineWait::Seconds);
    a.seconds = w.seconds;
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Awaiter a(RoutineWait::RealSeconds);
    a.seconds = w.seconds;
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    Awaiter a(RoutineWait::Until);
    a.predicate = std::move(w.predicate);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    Awaiter a(RoutineWait::While);
    a.predicate = std::move(w.predicate);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return Awaiter(RoutineWait::EndOfFrame); }
Routine::Awaiter Routine::promise_type::await_transform(Routine& child) {
    Awaiter a(RoutineWait::Child);
    a.childRoutine = &child;
    return a;
}
// A named rvalue reference is an lvalue, so this picks the overload above. The temporary lives in
// the awaiting frame until the co_await expression ends, which keeps the stored pointer valid.
Routine::Awaiter Routine::promise_type::await_transform(Routine&& child) { return await_transform(child); }
Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle other) {
    Awaiter a(RoutineWait::Child);
    a.other = other.state();
    return a;
}

// Returning false resumes the coroutine at once, without a suspension the scheduler would see.
bool Routine::Awaiter::await_suspend(Handle h) {
    RoutineState& self = *h.promise().state;
    // A wait begun in frame 100 is not picked up by the frame pass before frame 101, even for zero
    // seconds or a predicate that already holds.
    self.earliestFrame = Time::frameCount() + 1;
    switch (kind) {
    case RoutineWait::Seconds: self.deadline = Time::timeAsDouble() + seconds; break;
    case RoutineWait::RealSeconds: self.deadline = Time::unscaledTimeAsDouble() + seconds; break;
    case RoutineWait::Until:
    case RoutineWait::While: self.predicate = std::move(predicate); break;
    case RoutineWait::Child: {
        std::shared_ptr<RoutineState> child;
        if (childRoutine) {
            // Runs the child's first step inside this call. The parent is linked only afterwards,
            // so a child that ends right there finds no parent to resume while this one is still
            // suspending.
            child = Application::Current().Routines().Start(std::move(*childRoutine), self.owner);
            if (child->Finished()) return false;  // it ended in its first step: go straight on
            child->parent = h.promise().state;
        } else {
            // Waiting on a handle sets no parent link: stopping this routine leaves the other
            // running, and its end is noticed by the scheduler's frame pass.
            child = other.lock();
            if (!child || child->Finished()) return false;
        }
        self.child = std::move(child);
        break;
    }
    default: break;
    }
    self.wait = kind;
    // Until here the routine counted as running, so the scheduler's passes would skip it and
    // Collect would not free its frame.
    self.running = false;
    return true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineState& self = *h.promise().state;
    self.done = true;
    self.running = false;
    // A parent that awaits this child goes on in the same frame.
    auto parent = self.parent.lock();
    // Makes sure the parent still waits for this very child and that it and its owner are alive.
    if (parent && !parent->Finished() && parent->wait == RoutineWait::Child && parent->child.get() == &self &&
        (!parent->ownerLife || parent->ownerLife->alive)) {
        parent->wait = RoutineWait::Ready;
        parent->child.reset();
        // Set by hand because this path bypasses the scheduler's Resume. Returning the handle
        // transfers control directly, so a chain of parents does not deepen the call stack.
        parent->running = true;
        return parent->handle;
    }
    return std::noop_coroutine();
}

}  // namespace engine
