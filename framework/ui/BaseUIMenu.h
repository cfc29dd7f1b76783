#pragma once
// Bases of the UI: reusable parts, and menus that the canvas manager pushes by identifier.

#include "engine/core/Behaviour.h"

#include <any>
#include <string>
#include <vector>

namespace Corvane::UI {

enum class eUILayer { Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3 };

// Positional, boxed parameters of a push; may be empty.
using UIParams = std::vector<std::any>;

class BaseUIComp : public engine::Behaviour {};

class BaseUIMenu : public BaseUIComp {
public:
    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = false;
    std::string UIIdentifier;

    // Called on every push after the menu is active.
    virtual void Init(const UIParams& /*initParams*/) {}
    // Closes this menu; menus override it to refuse, play a sound or run a callback first.
    virtual void Pop();
    // The back key.
    virtual void HandleSafeChoice() {}
};

}  // namespace Corvane::UI
