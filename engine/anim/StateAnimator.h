#pragma once
// The engine's simple animator for effects and UI banners: named states with clip lengths, one playing at
// a time, chosen by name or name hash.
//
// It advances in its own Update by the scaled frame time times `speed`; disabling the component holds the
// current state still. A state's clip, when it has one, poses the object from the state's progress in [0, 1]
// (wrapped while looping, held at 1 after the end).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StateAnimator : public Behaviour {
public:
    struct State {
        std::string name;
        float length = 0;  // seconds at speed 1
        bool loop = false;
        std::function<void(float progress)> clip;
    };

    // The first state added plays when the animator starts, unless something was played before.
    void AddState(State state);
    bool HasState(int hash) const { return Find(hash) != nullptr; }

    // Without a time, a state that is already current goes on; with one, the state starts from that
    // normalized time. An unknown name or hash is logged once and ignored.
    void Play(std::string_view name, std::optional<float> normalizedTime = std::nullopt);
    void Play(int hash, std::optional<float> normalizedTime = std::nullopt);

    const State* CurrentState() const { return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)].state : nullptr; }
    int CurrentStateHash() const;  // 0 with no state
    bool IsPlaying(std::string_view name) const;
    // Seconds in the state over its length; it keeps growing, so its whole part counts the loops played.
    // A state of no length reads 1.
    float normalizedTime() const;

    float speed = 1;

    // A non-looping state reached its end (once), or a looping one finished one or more loops in a frame.
    Event<const std::string&> onStateComplete_;

    void Start() override;
    void Update() override;

    // Moves the current state by the given seconds (times speed); Update passes the frame time.
    void Advance(float seconds);

private:
    struct Entry {
        State state;
        int hash = 0;
    };
    const Entry* Find(int hash) const;
    void Enter(int index, float normalizedTime);
    void ApplyClip() const;
    bool Reached(double seconds) const;

    std::vector<Entry> states_;
    int current_ = -1;
    double time_ = 0;  // seconds in the current state
    bool completed_ = false;
    std::set<int> reportedUnknown_;
};

}  // namespace engine
