/*
 * Works a virtual stick and named buttons from an InputSystem's pointers and keys. Its Update runs
 * on the input system's updated event: new presses are handed to widgets first, then buttons and
 * stick work out their state from the pointers they hold and the mapped keys. Widgets store
 * pointer ids only and look the pointers up again each frame. The getters read the result of the
 * last Update.
 */
#include "engine/input/TouchControls.h"

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyboardMap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
TouchControls* gCurrent = nullptr;

// A pointer that has left the list counts the same as a released one.
bool HeldPointer(const InputSystem& input, std::int64_t id) {
    const Pointer* p = input.FindPointer(id);
    return p && p->state.held();
}
}  // namespace

bool ScreenArea::Contains(Vector2 point) const {
    // Compares squares to avoid a root, and the rim counts as inside: with radius 50, a point (30,
    // 40) from the centre gives 2500 <= 2500.
    if (shape == Shape::Circle) return (point - center).SqrMagnitude() <= radius * radius;
    return std::fabs(point.x - center.x) <= size.x * 0.5f && std::fabs(point.y - center.y) <= size.y * 0.5f;
}

TouchControls::TouchControls(InputSystem& input) : input_(&input), updated_(input.updated().Subscribe([this] { Update(); })) {
    // The names are read once here, so the button list is fixed for this object's life, while the
    // key bindings are read again each frame.
    for (const std::string& name : ButtonNames()) buttons_.push_back(Button{name, {}, {}, {}});
    gCurrent = this;
}

TouchControls::~TouchControls() {
    if (gCurrent == this) gCurrent = nullptr;
}

TouchControls* TouchControls::Current() { return gCurrent; }

const std::vector<std::string>& TouchControls::ButtonNames() { return AppIdentity::Current().buttonNames; }

void TouchControls::SetStickArea(Vector2 center, float radius) { stickArea_ = ScreenArea::Circle(center, radius); }

void TouchControls::SetButtonArea(std::string_view button, ScreenArea area) {
    if (int i = IndexOf(button); i >= 0) buttons_[i].area = area;
}

int TouchControls::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].name == name) return static_cast<int>(i);
    // The insert succeeds only the first time a name is seen, which keeps a lookup made every
    // frame from flooding the log.
    if (reported_.insert(std::string(name)).second) Log::Warning("Unknown touch control: {}", name);
    return -1;
}

const TouchControls::Button* TouchControls::Find(std::string_view name) const {
    int i = IndexOf(name);
    return i >= 0 ? &buttons_[i] : nullptr;
}

bool TouchControls::GetButtonDown(std::string_view button) const {
    const Button* b = Find(button);
    return b && b->state.down();
}

bool TouchControls::GetButton(std::string_view button) const {
    const Button* b = Find(button);
    return b && b->state.held();
}

bool TouchControls::GetButtonUp(std::string_view button) const {
    const Button* b = Find(button);
    return b && b->state.up();
}

float TouchControls::GetAxis(std::string_view axis) const {
    if (axis == kAxisKeys[0].axis) return stick_.x;
    if (axis == kAxisKeys[1].axis) return stick_.y;
    if (reported_.insert(std::string(axis)).second) Log::Warning("Unknown touch control: {}", axis);
    return 0;
}

void TouchControls::Update() {
    CapturePresses();
    UpdateButtons();
    UpdateStick();
}

// A pointer pressed this frame takes the stick or the first button under it.
void TouchControls::CapturePresses() {
    for (const Pointer& p : input_->pointers()) {
        // Only a fresh press can take a widget, so a finger sliding onto one does nothing. The
        // press position is tested because the pointer may have moved on within the same frame.
        if (!p.state.down() || (pressFilter_ && pressFilter_(p.pressPosition))) continue;
        // The stick goes before the buttons and holds one pointer; a second finger inside its
        // circle is offered to the buttons.
        if (stickArea_ && !stickPointer_ && stickArea_->Contains(p.pressPosition)) {
            stickPointer_ = p.id;
            continue;
        }
        for (Button& b : buttons_)
            if (b.area && b.area->Contains(p.pressPosition)) {
                // Several pointers may hold one button, which stays held until the last of them
                // lifts.
                b.pointers.push_back(p.id);
                break;
            }
    }
}

void TouchControls::UpdateButtons() {
    for (Button& b : buttons_) {
        std::erase_if(b.pointers, [this](std::int64_t id) { return !HeldPointer(*input_, id); });
        bool held = !b.pointers.empty();
        for (const ButtonKey& k : AppIdentity::Current().buttonKeys)
            if (k.button == b.name && input_->GetKey(k.key)) held = true;
        // Fingers and keys are merged before this single step, so passing from one to the other
        // without a gap gives no second down.
        b.state.StepTo(held);
    }
}

void TouchControls::UpdateStick() {
    // Must come before the lookup below, which uses FindPointer's result without a null check.
    if (stickPointer_ && !HeldPointer(*input_, *stickPointer_)) stickPointer_.reset();
    if (stickPointer_ && stickArea_ && stickArea_->radius > 0) {
        Vector2 deflection = (input_->FindPointer(*stickPointer_)->position - stickArea_->center) / stickArea_->radius;
        float length = deflection.Magnitude();
        // Beyond the rim only the direction counts: with radius 100, an offset of (150, 200) has
        // length 2.5 and gives (0.6, 0.8), while (50, 0) gives (0.5, 0).
        stick_ = length > 1 ? deflection / length : deflection;
        return;
    }
    stick_ = KeyboardStick();
}

Vector2 TouchControls::KeyboardStick() const {
    auto axisValue = [this](const AxisKeys& a) {
        auto any = [this](const std::array<KeyCode, 2>& keys) {
            return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return input_->GetKey(k); });
        };
        // Opposite keys cancel to 0, and two keys for the same side still count as 1.
        return (any(a.positive) ? 1.0f : 0.0f) - (any(a.negative) ? 1.0f : 0.0f);
    };
    return {axisValue(kAxisKeys[0]), axisValue(kAxisKeys[1])};
}

}  // namespace engine
