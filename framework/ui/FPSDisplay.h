#pragma once
// Shows the smoothed frame time and rate, white, at the top-left, in a strip 2 % of the screen high.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Corvane::UI {

class FPSDisplay : public engine::Behaviour {
public:
    // Draws above every other canvas.
    static constexpr int kSortingOrder = 32767;

    // "{ms:0.0} ms ({fps:0.} fps)" of the smoothed frame time.
    static std::string Label(float smoothedSeconds);
    float SmoothedFrameTime() const { return mSmoothed; }
    engine::ui::Text* LabelText() const { return mText.get(); }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> mText;
    engine::Ref<engine::ui::Canvas> mCanvas;
    float mSmoothed = 0;
};

}  // namespace Corvane::UI
