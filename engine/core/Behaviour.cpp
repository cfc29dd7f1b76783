/*
 * Keeps each behaviour's enabled state and its weak list of routines, leaving lifecycle callbacks
 * and routine stepping to the Application.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Behaviour::~Behaviour() {
    // Only flags the routines, without calling the scheduler, so it also works when no application
    // exists.
    for (auto& w : routines_)
        if (auto s = w.lock()) s->stopped = true;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Application::Current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awakened_ && !IsDestroyed() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (IsDestroyed() || !gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: {} is inactive", gameObject()->name());
        return {};
    }
    // Prunes finished routines here, so the list does not grow with each start.
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) {
        auto s = w.lock();
        return !s || s->Finished();
    });
    auto state = Application::Current().Routines().Start(std::move(routine), this);
    // The first step has already run, so a routine without a wait may be finished by now.
    if (!state->Finished()) routines_.push_back(state);
    return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.state().lock();
    // Handles of other behaviours' routines are ignored.
    if (s && s->owner == this) Application::Current().Routines().Stop(*s);
}

void Behaviour::StopAllRoutines() {
    if (!Application::Exists()) return;
    for (auto& w : routines_)
        if (auto s = w.lock()) Application::Current().Routines().Stop(*s);
    routines_.clear();
}

}  // namespace engine
