#pragma once
// Fits an element once, a frame after it starts (when the layouts have their sizes): scaled to its
// parent's height, and optionally narrowed so that its visible width stays what it was.

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace Corvane::UI {

class UIScaleToFit : public engine::Behaviour {
public:
    enum class eRectOption { None = 0, Height = 1, Width = 2 };

    eRectOption ScaleMode = eRectOption::None;
    eRectOption KeepSize = eRectOption::None;

    void Start() override;
    // The fit itself; Start runs it a frame later.
    void Fit();

private:
    engine::Routine FitNextFrame();
    void ScaleToParent();
    void KeepVisibleSize();
};

}  // namespace Corvane::UI
