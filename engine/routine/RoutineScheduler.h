#pragma once
// Owns the running routines and resumes each once per frame when what it waits for has come.

#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // Runs the first step at once. Returns the routine's state (finished already if it never waited).
    std::shared_ptr<RoutineState> Start(Routine routine, Behaviour* owner);
    // Takes effect at the routine's next suspension when it is running right now; stops awaited children too.
    void Stop(RoutineState& state);
    // The per-frame pass after Update, and the end-of-frame pass.
    void RunFramePass();
    void RunEndOfFramePass();
    void Clear();
    std::size_t Count() const { return routines_.size(); }

private:
    bool IsReady(const RoutineState& s) const;
    bool OwnerLeaving(const RoutineState& s) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Collect();
    std::vector<std::shared_ptr<RoutineState>> routines_;
    int depth_ = 0;  // passes and starts in progress; frames are freed only at depth 0
};

}  // namespace engine
