#pragma once
// Behaviour that a layout element carries by name, so a kit part brings its effects and sounds to every
// screen that places it:
//   "behaviours": { "scaleOnTouch": {}, "sound": "CLICK", "flash": { "interval": 4 } }
// Each name adds its component to the element once the element and its children are built. The framework
// knows its own names (listed in UiLayout.h); the game adds those that need it (the button sound).

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Corvane::UI {

class UiBehaviours {
public:
    // Adds the behaviour to the element; `fields` is the value written after its name, `where` names the
    // file and element for log lines.
    using Attach = std::function<void(engine::GameObject* element, const nlohmann::json& fields, const std::string& where)>;

    // A name registered again replaces the earlier one.
    static void Register(std::string name, Attach attach);
    static bool Has(std::string_view name);
    // An unknown name does nothing (the layout's reading has logged it).
    static void AttachTo(std::string_view name, engine::GameObject* element, const nlohmann::json& fields, const std::string& where);
};

}  // namespace Corvane::UI
