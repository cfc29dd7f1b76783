#pragma once
// Down, held and up of a key, pointer or button, one frame at a time. A press that starts and ends inside
// one frame still counts: held and down that frame, up the next, so no tap is lost.

namespace engine {

class PressState {
public:
    // Event-driven use: Press/Release as events arrive, then Step once per frame.
    void Press() {
        physical_ = true;
        pressedInFrame_ = true;
    }
    void Release() { physical_ = false; }
    void Step() { StepTo(physical_ || pressedInFrame_); }
    // Derived use: the state is held this frame or not.
    void StepTo(bool held) {
        wasHeld_ = held_;
        held_ = held;
        pressedInFrame_ = false;
    }

    bool down() const { return held_ && !wasHeld_; }
    bool held() const { return held_; }
    bool up() const { return !held_ && wasHeld_; }
    // Physically down right now (after this frame's events).
    bool physical() const { return physical_; }

private:
    bool physical_ = false;
    bool pressedInFrame_ = false;
    bool held_ = false;
    bool wasHeld_ = false;
};

}  // namespace engine
