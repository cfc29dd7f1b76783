#pragma once
// Keyboard and pointer state per frame, filled from an input source in the Input phase of each Tick, and
// the app lifecycle passed on to the application: focus gained/lost -> NotifyFocus, entering the background
// and coming back -> NotifyPause(true/false), quit -> Quit() (the frame loop calls NotifyQuit once it ends).
// Mouse and fingers are pointers alike, in screen pixels with the origin at the bottom-left.

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PressState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Application;

struct Pointer {
    std::int64_t id = kMousePointerId;
    Vector2 position;
    Vector2 pressPosition;
    PressState state;
};

class InputSystem {
public:
    // The source may be null (headless): nothing is ever pressed.
    InputSystem(Application& app, InputSource* source = nullptr);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of this run, or null.
    static InputSystem* Current();
    void SetSource(InputSource* source) { source_ = source; }

    bool GetKey(KeyCode key) const { return Key(key).held(); }
    bool GetKeyDown(KeyCode key) const { return Key(key).down(); }
    bool GetKeyUp(KeyCode key) const { return Key(key).up(); }

    // Pressed pointers, and for one more frame those just released.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* FindPointer(std::int64_t id) const;
    Vector2 mousePosition() const { return mousePosition_; }

    // After each frame's events are applied (touch controls read them here).
    Event<>& updated() { return updated_; }

    // The Input-phase step: takes the source's events and advances every state by one frame.
    void Update();

private:
    const PressState& Key(KeyCode key) const;
    void Apply(const InputEvent& event);
    void ApplyPointer(const InputEvent& event);
    void ReleaseEverything();

    Application* app_;
    InputSource* source_;
    std::array<PressState, kKeyCodeCount> keys_{};
    std::vector<Pointer> pointers_;
    Vector2 mousePosition_;
    std::vector<InputEvent> events_;
    Event<> updated_;
    Subscription hook_;
};

}  // namespace engine
