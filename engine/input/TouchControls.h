#pragma once
// The on-screen controls: a stick (axes "Horizontal" and "Vertical", -1..1, y up) and the named buttons,
// each with down/held/up per frame. A finger or the mouse that goes down on a widget holds it until it
// lifts, even when it slides off; the keyboard map (KeyboardMap.h) works the same controls on desktop.
// Widget areas are screen pixels with the origin at the bottom-left; the HUD lays them out.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PressState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputSystem;

struct ScreenArea {
    enum class Shape { Rectangle, Circle };
    Shape shape = Shape::Rectangle;
    Vector2 center;
    Vector2 size;       // rectangle
    float radius = 0;   // circle

    static ScreenArea Rectangle(Vector2 center, Vector2 size) { return {Shape::Rectangle, center, size, 0}; }
    static ScreenArea Circle(Vector2 center, float radius) { return {Shape::Circle, center, {}, radius}; }
    bool Contains(Vector2 point) const;
};

class TouchControls {
public:
    // The application's buttons (AppIdentity), in its order.
    static const std::vector<std::string>& ButtonNames();

    explicit TouchControls(InputSystem& input);
    ~TouchControls();
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    // The touch controls of this run, or null.
    static TouchControls* Current();

    // A pointer that goes down inside the circle steers; full deflection at the rim.
    void SetStickArea(Vector2 center, float radius);
    void SetButtonArea(std::string_view button, ScreenArea area);

    // A press at a screen point the filter refuses (returns true) reaches no widget: what an overlay above the
    // controls sets, since the widgets read raw pointers. The keyboard map is not filtered. Empty: no filter.
    using PressFilter = std::function<bool(Vector2 screen)>;
    void SetPressFilter(PressFilter filter) { pressFilter_ = std::move(filter); }

    bool GetButtonDown(std::string_view button) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;
    float GetAxis(std::string_view axis) const;

private:
    struct Button {
        std::string name;
        std::optional<ScreenArea> area;
        std::vector<std::int64_t> pointers;  // holding it
        PressState state;
    };
    int IndexOf(std::string_view name) const;  // -1 (logged once) for an unknown name
    const Button* Find(std::string_view name) const;
    void Update();
    void CapturePresses();
    void UpdateButtons();
    void UpdateStick();
    Vector2 KeyboardStick() const;

    InputSystem* input_;
    std::vector<Button> buttons_;
    std::optional<ScreenArea> stickArea_;
    std::optional<std::int64_t> stickPointer_;
    Vector2 stick_;
    PressFilter pressFilter_;
    mutable std::set<std::string, std::less<>> reported_;
    Subscription updated_;
};

}  // namespace engine
