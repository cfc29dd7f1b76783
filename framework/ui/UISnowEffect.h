#pragma once
// The winter look's falling snow: round flakes drifting down over the element's rectangle, swaying, and
// coming back in at the top. The overlay is the one instance: it hides itself when created, for the screen
// to show while the event runs, and a frame later moves to the end of its parent's children so it falls
// over the whole screen. A screen that is always in its winter look carries one that is no overlay and
// simply snows. All flakes are one graphic with a fixed set of flakes, so a frame only moves numbers.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "framework/Singleton.h"

#include <random>
#include <vector>

namespace Corvane::UI {

class UISnowEffect : public ManualSingletonMono<UISnowEffect> {
public:
    // Set before the component wakes (the layout behaviour "snow" does).
    struct Settings {
        int count = 40;
        float minSize = 8, maxSize = 22;        // canvas units
        float minSpeed = 50, maxSpeed = 120;    // canvas units a second, downwards
        float sway = 24;                        // canvas units either side
        engine::Color color{1, 1, 1, 0.85f};
        bool overlay = true;
    };

    // One flake: where it is as fractions of the rectangle, and how it moves.
    struct Flake {
        float x = 0, y = 0;
        float size = 0, speed = 0;
        float phase = 0, swayRate = 0;
    };

    // The drawing of the flakes, on the effect's own object.
    class Flakes : public engine::ui::Graphic {
    public:
        Settings settings_;
        std::vector<Flake> flakes_;

        void Awake() override;
        void Update() override;
        void Populate(engine::ui::UiDrawContext& context) const override;
        // Moves every flake on by this many seconds inside a rectangle of this size.
        void Advance(float seconds, engine::Vector2 area);

    private:
        // Its own numbers: the snow must not shift the game's random sequence, which seeded matches replay.
        std::minstd_rand random_;
    };

    Settings settings_;

    void Awake() override;
    const Flakes* flakes() const { return flakes_.get(); }

private:
    static engine::Routine MoveToFrontNextFrame(engine::Ref<UISnowEffect> effect);

    engine::Ref<Flakes> flakes_;
};

}  // namespace Corvane::UI
