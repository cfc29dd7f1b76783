#pragma once
// A screen or popup that the canvas manager pushes by identifier onto one of its layers.

#include "framework/ui/BaseUIComp.h"

#include <any>
#include <string>
#include <vector>

namespace Corvane::UI {

// A higher layer draws over a lower one; within a layer the last opened menu draws on top.
enum class eUILayer { Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3 };
inline constexpr int kUILayerCount = 4;

// Positional, boxed parameters of a push; may be empty.
using UIParams = std::vector<std::any>;

class BaseUIMenu : public BaseUIComp {
public:
    // The layer the menu opens on; set by the menu's template.
    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = false;
    // The identifier it was pushed under, set once when the instance is made; the key of its pool.
    std::string UIIdentifier;

    // Called on every push after the menu is active.
    virtual void Init(const UIParams& /*initParams*/) {}
    // Closes this menu; menus override it to refuse, play a sound or run a callback, then close through
    // CanvasManager::PopSelf. Only this runs a menu's close handling: closing by identifier does not.
    virtual void Pop();
    // The back key, sent to the current menu.
    virtual void HandleSafeChoice() {}
};

}  // namespace Corvane::UI
