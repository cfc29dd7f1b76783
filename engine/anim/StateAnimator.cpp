/*
 * Keeps one current state, as an index and a running time, and poses the object through that
 * state's clip. Play turns a name into a hash and the hash into an index; Enter then sets the time
 * and applies the clip at once, without waiting for a frame. Advance moves the time on, applies
 * the clip again and raises the completion event last, so handlers see the finished pose.
 */
#include "engine/anim/StateAnimator.h"

#include "engine/anim/StringHash.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void StateAnimator::AddState(State state) {
    int hash = StringToHash(state.name);
    if (Find(hash)) {
        Log::Error("Animator state added twice");
        return;
    }
    states_.push_back({std::move(state), hash});
}

const StateAnimator::Entry* StateAnimator::Find(int hash) const {
    for (const auto& e : states_)
        if (e.hash == hash) return &e;
    return nullptr;
}

void StateAnimator::Play(std::string_view name, std::optional<float> normalizedTime) {
    Play(StringToHash(name), normalizedTime);
}

void StateAnimator::Play(int hash, std::optional<float> normalizedTime) {
    const Entry* entry = Find(hash);
    if (!entry) {
        if (reportedUnknown_.insert(hash).second) Log::Error("Animator state not found");
        return;
    }
    int index = static_cast<int>(entry - states_.data());
    if (index == current_ && !normalizedTime) return;
    Enter(index, normalizedTime.value_or(0));
}

void StateAnimator::Enter(int index, float normalizedTime) {
    current_ = index;
    const State& s = states_[static_cast<std::size_t>(index)].state;
    // Half of a 4 second state starts at 2 seconds. Negative input starts at 0, while values above
    // 1 are kept.
    time_ = std::max(0.0f, normalizedTime) * std::max(0.0f, s.length);
    completed_ = false;
    ApplyClip();
}

int StateAnimator::CurrentStateHash() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].hash : 0;
}

bool StateAnimator::IsPlaying(std::string_view name) const {
    return current_ >= 0 && CurrentStateHash() == StringToHash(name);
}

float StateAnimator::normalizedTime() const {
    const State* s = CurrentState();
    if (!s) return 0;
    if (s->length <= 0) return 1;
    return static_cast<float>(time_ / s->length);
}

// Needs a current state, as the pointer is not checked; Advance makes sure of it.
bool StateAnimator::Reached(double seconds) const {
    const State& s = *CurrentState();
    return s.length <= 0 || seconds >= s.length;
}

void StateAnimator::Start() {
    if (current_ < 0 && !states_.empty()) Enter(0, 0);
}

void StateAnimator::Update() { Advance(Time::deltaTime()); }

void StateAnimator::Advance(float seconds) {
    const State* s = CurrentState();
    if (!s) return;
    double before = time_;
    time_ += std::max(0.0f, seconds * speed);
    bool complete = false;
    if (!s->loop) {
        complete = !completed_ && Reached(time_);
        completed_ = completed_ || complete;
    } else if (s->length > 0) {
        // Compares whole loops before and after: with length 2, going from 1.5 to 4.5 seconds
        // moves the count from 0 to 2 and raises one event.
        complete = std::floor(time_ / s->length) > std::floor(before / s->length);
    }
    std::string name = s->name;  // a handler may play another state
    ApplyClip();
    if (complete) onStateComplete_.Invoke(name);
}

void StateAnimator::ApplyClip() const {
    const State* s = CurrentState();
    if (!s || !s->clip) return;
    float progress = 1;
    if (s->length > 0) {
        double share = time_ / s->length;
        // At 2.25 lengths a looping state shows 0.25 and any other stays at 1.
        progress = static_cast<float>(s->loop ? share - std::floor(share) : std::min(share, 1.0));
    }
    s->clip(progress);
}

}  // namespace engine
