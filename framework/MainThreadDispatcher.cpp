/*
 * Both kinds of work become routine starts in one locked queue, which Update empties.
 */
#include "framework/MainThreadDispatcher.h"

#include <memory>

namespace Corvane {

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    // std::function needs a copyable callable; sharing the routine lets the lambda be copied
    // without copying it.
    auto shared = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard lock(mutex_);
    queue_.push_back([shared](MainThreadDispatcher& d) { d.StartRoutine(std::move(*shared)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame{};
}

void MainThreadDispatcher::Update() {
    std::lock_guard lock(mutex_);
    while (!queue_.empty()) {
        // Taken off the queue before it runs, since running it may enqueue more.
        auto next = std::move(queue_.front());
        queue_.pop_front();
        next(*this);
    }
}

}  // namespace Corvane
