/*
 * Turns batches of input events into key and pointer states that hold still for a frame. Each
 * Update polls the source, applies the events in order, steps the states once and then fires
 * updated_, so subscribers see finished states. Lifecycle events go to the application while the
 * batch is still being applied.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace engine {
namespace {
InputSystem* gCurrent = nullptr;
}

InputSystem::InputSystem(Application& app, InputSource* source)
    : app_(&app), source_(source), hook_(app.AddFrameHook(FramePhase::Input, [this] { Update(); })) {
    gCurrent = this;
}

InputSystem::~InputSystem() {
    // A later instance may have taken the slot, so only the registered one clears it.
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() { return gCurrent; }

const PressState& InputSystem::Key(KeyCode key) const {
    int index = static_cast<int>(key);
    // Codes out of range read slot 0, which Apply never presses, so they are never held.
    return keys_[index >= 0 && index < kKeyCodeCount ? index : 0];
}

const Pointer* InputSystem::FindPointer(std::int64_t id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// A tap that starts and ends in one batch is down in that frame, up in the next, and erased at the
// start of the third.
void InputSystem::Update() {
    // A pointer released last frame has had its up frame.
    std::erase_if(pointers_, [](const Pointer& p) { return p.state.up() && !p.state.physical(); });
    // Poll appends, so last frame's events must go first or they would be applied again.
    events_.clear();
    if (source_) source_->Poll(events_);
    for (const InputEvent& e : events_) Apply(e);
    for (PressState& k : keys_) k.Step();
    for (Pointer& p : pointers_) p.state.Step();
    updated_.Invoke();
}

void InputSystem::Apply(const InputEvent& event) {
    int key = static_cast<int>(event.key);
    bool validKey = key > 0 && key < kKeyCodeCount;
    switch (event.type) {
        case InputEventType::KeyDown:
            if (validKey) keys_[key].Press();
            break;
        case InputEventType::KeyUp:
            if (validKey) keys_[key].Release();
            break;
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            ApplyPointer(event);
            break;
        case InputEventType::FocusGained:
            app_->NotifyFocus(true);
            break;
        case InputEventType::FocusLost:
            // Keys let go while the window is away never send their release.
            ReleaseEverything();
            app_->NotifyFocus(false);
            break;
        case InputEventType::WillEnterBackground:
            app_->NotifyPause(true);
            break;
        case InputEventType::DidEnterForeground:
            app_->NotifyPause(false);
            break;
        case InputEventType::Quit:
            app_->Quit();
            break;
    }
}

void InputSystem::ApplyPointer(const InputEvent& event) {
    if (event.pointerId == kMousePointerId) mousePosition_ = event.position;
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == event.pointerId; });
    if (event.type == InputEventType::PointerDown) {
        // A second press of an id still listed reuses its entry, so an id has one entry at most
        // and FindPointer has one answer.
        if (it == pointers_.end()) it = pointers_.insert(pointers_.end(), Pointer{event.pointerId, event.position, event.position, {}});
        it->pressPosition = event.position;
        it->state.Press();
    }
    if (it == pointers_.end()) return;  // moves of a mouse with no button down
    it->position = event.position;
    // Released after the position is stored, so the up frame shows where the pointer lifted.
    if (event.type == InputEventType::PointerUp) it->state.Release();
}

void InputSystem::ReleaseEverything() {
    for (PressState& k : keys_) k.Release();
    // The entries stay in the list, so readers still get their up frame.
    for (Pointer& p : pointers_) p.state.Release();
}

}  // namespace engine
