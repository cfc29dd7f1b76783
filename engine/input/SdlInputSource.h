#pragma once
// Reads SDL's event queue: keys, the left mouse button and fingers as pointers (mouse events that SDL makes
// up from touches are skipped, so a finger is one pointer), window focus, the mobile background events and
// quit. Positions become screen pixels with the origin at the bottom-left.

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class SdlInputSource final : public InputSource {
public:
    SdlInputSource();
    void Poll(std::vector<InputEvent>& out) override;

    // One SDL event as ours, if it is one the game reads.
    static bool Translate(const SDL_Event& event, InputEvent& out);
};

}  // namespace engine
