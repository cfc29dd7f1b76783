/*
 * Keeps one table from behaviour names to functions that add a component to a built element. The
 * table fills itself with the built-in names on first use; Register adds to it or replaces
 * entries, and AttachTo looks a name up and runs its function. The built-ins with fields read them
 * through small helpers that log a wrong value and carry on with a fallback, so a bad field does
 * not cost the element its behaviour. Those components are configured before they wake, while
 * badge and tabs are wired from the element's children after being added.
 */
#include "framework/ui/UiBehaviours.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/NotificationEffect.h"
#include "framework/ui/UIButtonScaleOnTouch.h"
#include "framework/ui/UIFlashFX.h"
#include "framework/ui/UIScaleToFit.h"
#include "framework/ui/UISnowEffect.h"
#include "framework/ui/UiBadge.h"
#include "framework/ui/UiTabs.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Corvane::UI {

namespace {

using engine::GameObject;
using nlohmann::json;

// A missing key, or a value that is no object at all, gives the fallback silently; a log line
// appears only when the key is there with something other than a number.
float Number(const json& fields, const char* key, float fallback, const std::string& where) {
    if (!fields.is_object() || !fields.contains(key)) return fallback;
    if (fields[key].is_number()) return fields[key].get<float>();
    engine::Log::Error("{} has a wrong '{}'", where, key);
    return fallback;
}

// A uniform number or [x, y]; z keeps its fallback.
engine::Vector3 Scale(const json& fields, const char* key, engine::Vector3 fallback, const std::string& where) {
    if (!fields.is_object() || !fields.contains(key)) return fallback;
    const json& v = fields[key];
    // With a fallback z of 1, the number 1.2 gives (1.2, 1.2, 1) and [1.2, 0.9] gives (1.2, 0.9,
    // 1).
    if (v.is_number()) return {v.get<float>(), v.get<float>(), fallback.z};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return {v[0].get<float>(), v[1].get<float>(), fallback.z};
    engine::Log::Error("{} has a wrong '{}'", where, key);
    return fallback;
}

UIScaleToFit::eRectOption RectOption(const json& fields, const char* key, const std::string& where) {
    // An absent key counts as "none", so only an unknown word is logged, and it too ends as None.
    std::string name = fields.is_object() ? fields.value(key, std::string("none")) : "none";
    if (name == "height") return UIScaleToFit::eRectOption::Height;
    if (name == "width") return UIScaleToFit::eRectOption::Width;
    if (name != "none") engine::Log::Error("{} has a wrong '{}'", where, key);
    return UIScaleToFit::eRectOption::None;
}

// Adds a component whose fields are set before it wakes, so its Awake and OnEnable see them.
template <typename T, typename Setup>
void AddConfigured(GameObject* element, Setup&& setup) {
    engine::Application& app = engine::Application::Current();
    app.BeginBuild();
    // The setup gets the new component with its default field values still in place. The callers
    // pass those values as fallbacks, so a field left out of the layout keeps the component's own
    // default.
    setup(*element->AddComponent<T>());
    app.EndBuild();
}

void AddBadge(GameObject* element) {
    auto* badge = element->AddComponent<UiBadge>();
    // Without a "Count" child the text stays unset, and SetCount then only shows or hides the
    // badge.
    if (engine::Transform* count = element->transform()->Find("Count")) badge->countText_ = count->gameObject()->GetComponent<engine::ui::Text>();
}

// Every child button is a tab; its children "On" and "Off" are its two looks.
void AddTabs(GameObject* element) {
    std::vector<UiTabs::Tab> tabs;
    for (engine::Transform* child : element->transform()->children()) {
        auto* button = child->gameObject()->GetComponent<engine::ui::Button>();
        // A child without a button is passed over and takes no place in the list, so the tabs are
        // numbered by their order among the buttons.
        if (!button) continue;
        engine::Transform* on = child->Find("On");
        engine::Transform* off = child->Find("Off");
        // A missing "On" or "Off" child is handed on as null; the tab is still added.
        tabs.push_back({button, on ? on->gameObject() : nullptr, off ? off->gameObject() : nullptr});
    }
    element->AddComponent<UiTabs>()->Bind(std::move(tabs));
}

// The std::less<> comparison lets find take a string_view without building a string for each
// lookup.
std::map<std::string, UiBehaviours::Attach, std::less<>> BuiltIn() {
    std::map<std::string, UiBehaviours::Attach, std::less<>> table;
    table["scaleOnTouch"] = [](GameObject* element, const json& fields, const std::string& where) {
        AddConfigured<UIButtonScaleOnTouch>(element, [&](UIButtonScaleOnTouch& grow) {
            grow.ScaleRatio = Scale(fields, "ratio", grow.ScaleRatio, where);
            grow.ScaleSpeed = Number(fields, "speed", grow.ScaleSpeed, where);
        });
    };
    table["pulse"] = [](GameObject* element, const json& fields, const std::string& where) {
        AddConfigured<Notice::NotificationEffect>(element, [&](Notice::NotificationEffect& pulse) {
            // The pulse starts from the scale the element has at this moment, so a part already
            // scaled by something else does not jump back to 1. No field sets it.
            pulse.ScaleFrom = element->transform()->localScale();
            pulse.ScaleTo = Scale(fields, "scaleTo", pulse.ScaleTo, where);
            pulse.ScaleTime = Number(fields, "time", pulse.ScaleTime, where);
        });
    };
    table["flash"] = [](GameObject* element, const json& fields, const std::string& where) {
        AddConfigured<UIFlashFX>(element, [&](UIFlashFX& flash) {
            flash.Duration = Number(fields, "duration", flash.Duration, where);
            flash.Interval = Number(fields, "interval", flash.Interval, where);
            flash.ScaleSize = Number(fields, "scale", flash.ScaleSize, where);
            flash.DelayTime = Number(fields, "delay", flash.DelayTime, where);
        });
    };
    table["scaleToFit"] = [](GameObject* element, const json& fields, const std::string& where) {
        AddConfigured<UIScaleToFit>(element, [&](UIScaleToFit& fit) {
            fit.ScaleMode = RectOption(fields, "mode", where);
            fit.KeepSize = RectOption(fields, "keep", where);
        });
    };
    table["snow"] = [](GameObject* element, const json& fields, const std::string& where) {
        AddConfigured<UISnowEffect>(element, [&](UISnowEffect& snow) {
            UISnowEffect::Settings& s = snow.settings_;
            // The count is read as a float and cut to a whole number, so 40.7 becomes 40.
            s.count = static_cast<int>(Number(fields, "count", static_cast<float>(s.count), where));
            // Scale is borrowed here to read a range: x carries the minimum and y the maximum. A
            // size of [2, 5] gives 2 to 5, and a plain 3 gives 3 to 3, which makes the range a
            // single value. The z part is unused.
            engine::Vector3 size = Scale(fields, "size", {s.minSize, s.maxSize, 0}, where);
            engine::Vector3 speed = Scale(fields, "speed", {s.minSpeed, s.maxSpeed, 0}, where);
            s.minSize = size.x, s.maxSize = size.y, s.minSpeed = speed.x, s.maxSpeed = speed.y;
            s.sway = Number(fields, "sway", s.sway, where);
            s.color.a = Number(fields, "alpha", s.color.a, where);
            if (fields.is_object() && fields.contains("overlay")) {
                if (fields["overlay"].is_boolean()) s.overlay = fields["overlay"].get<bool>();
                else engine::Log::Error("{} has a wrong 'overlay'", where);
            }
        });
    };
    table["badge"] = [](GameObject* element, const json&, const std::string&) { AddBadge(element); };
    table["tabs"] = [](GameObject* element, const json&, const std::string&) { AddTabs(element); };
    return table;
}

// The table is a local static, so it is built with its built-in names before the first Register
// touches it. A registration made during another file's static initialisation therefore finds the
// table ready and can replace a built-in.
std::map<std::string, UiBehaviours::Attach, std::less<>>& Table() {
    static std::map<std::string, UiBehaviours::Attach, std::less<>> table = BuiltIn();
    return table;
}

}  // namespace

void UiBehaviours::Register(std::string name, Attach attach) { Table()[std::move(name)] = std::move(attach); }

bool UiBehaviours::Has(std::string_view name) { return Table().find(name) != Table().end(); }

void UiBehaviours::AttachTo(std::string_view name, GameObject* element, const json& fields, const std::string& where) {
    auto it = Table().find(name);
    // Calling an empty std::function would throw, so a name registered with no function is skipped
    // here, although Has still reports it.
    if (it != Table().end() && it->second) it->second(element, fields, where);
}

}  // namespace Corvane::UI
