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
    float SmoothedFrameTime() const { return smoothed_; }
    engine::ui::Text* LabelText() const { return text_.get(); }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> text_;
    engine::Ref<engine::ui::Canvas> canvas_;
    float smoothed_ = 0;
};

}  // namespace Corvane::UI
