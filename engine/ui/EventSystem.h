#pragma once
// Routes pointer and key input to the UI; the current one is the last enabled.

#include "engine/core/Behaviour.h"

namespace engine::ui {

class EventSystem : public Behaviour {
public:
    static EventSystem* current() { return current_.get(); }
    // Pixels a pointer must travel before a press becomes a drag.
    int pixelDragThreshold = 10;

    void OnEnable() override { current_ = this; }
    void OnDisable() override {
        if (current_.get() == this) current_.Reset();
    }

private:
    static inline Ref<EventSystem> current_;
};

}  // namespace engine::ui
