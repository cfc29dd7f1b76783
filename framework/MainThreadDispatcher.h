#pragma once
// Runs work queued from other threads on the main thread, once per frame, in the order it was queued.

#include "framework/Singleton.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Corvane {

class MainThreadDispatcher : public SingletonMono<MainThreadDispatcher> {
public:
    // Any thread: the routine starts on the dispatcher's component at the next drain.
    static void Enqueue(engine::Routine routine);
    // Any thread: the action runs at the next drain, in the first step of a routine that ends a frame later.
    static void Enqueue(std::function<void()> action);
    static engine::Routine ActionWrapper(std::function<void()> action);

    void Update() override;

private:
    // Re-entrant: an action that enqueues on the main thread during the drain runs in the same drain.
    static inline std::recursive_mutex mutex_;
    static inline std::deque<std::function<void(MainThreadDispatcher&)>> queue_;
};

}  // namespace Corvane
