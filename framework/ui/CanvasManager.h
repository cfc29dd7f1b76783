#pragma once
// The menu stack: the one UI canvas of the menu scene, with four layers of open menus, a pool of closed
// instances per identifier, the back key for the current menu and the banner inset of one layer.
//
// Closing: only a menu's own Pop runs its close handling. Pop(identifier), PopTop, PopAllLayer and the
// popup clean-up before a Menu-layer push put menus straight back into their pools.

#include "engine/core/Object.h"
#include "framework/Singleton.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Corvane::UI {

class CanvasManager : public SingletonMono<CanvasManager> {
public:
    // Unscaled seconds between two back-key dispatches while the key is held.
    static constexpr float kBackKeyRepeatSeconds = 0.15f;

    // The resource folder of the menu templates.
    std::string DefaultDataPath;

    // Sets the template folder and pushes the first menu.
    BaseUIMenu* Init(const std::string& dataPath, const std::string& defaultMenuIdentifier);
    // A template is registered for that identifier, so Push can make it.
    bool HasMenu(const std::string& identifier) const;
    // Null (and an error) when no template has that identifier.
    BaseUIMenu* Push(const std::string& identifier, const UIParams& initParams = {});
    // False when the menu is not open.
    bool PopSelf(BaseUIMenu* menu, bool destroy);
    // Closes the first open menu with that identifier, layers Background to AlwaysOnTop, each in opening order.
    bool Pop(const std::string& identifier);
    void PopTop(eUILayer layer);
    void PopAllLayer(eUILayer layer);
    // The last opened menu of the highest layer that has one.
    BaseUIMenu* GetCurrentMenu() const { return GetCurrentMenu(eUILayer::AlwaysOnTop); }
    // The same, from topLayer down.
    BaseUIMenu* GetCurrentMenu(eUILayer topLayer) const;
    // The first open menu with that identifier, or null.
    BaseUIMenu* IsSpecificUIShown(const std::string& identifier) const;
    bool IsOpen(const std::string& identifier) const { return IsSpecificUIShown(identifier) != nullptr; }
    // Insets the layer by a banner of this height (canvas units) at the bottom or the top; 0 restores it.
    void SetAdsBannerSize(bool top, int height, eUILayer layer);
    // Draws the canvas through this camera; null draws it as a screen overlay.
    void SetRenderCamera(engine::Camera* newCamera);

    engine::ui::Canvas* UICanvas() const { return _UICanvas.get(); }
    engine::ui::RectTransform* LayerContainer(eUILayer layer) const;
    engine::ui::RectTransform* AdsRect() const { return _AdsRectTrans.get(); }

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override { hasFocus_ = focused; }

private:
    using MenuList = std::vector<engine::Ref<BaseUIMenu>>;

    // False, with an error, before Awake built the canvas and its layers.
    bool IsReady() const;
    BaseUIMenu* MakeMenu(const std::string& identifier);
    MenuList& OpenList(eUILayer layer);
    engine::ui::RectTransform* MakeFullScreen(const char* name, engine::Transform* parent);

    engine::Ref<engine::ui::Canvas> _UICanvas;
    engine::Ref<engine::ui::RectTransform> _UIRectTrans;
    engine::Ref<engine::ui::RectTransform> _AdsRectTrans;
    std::array<engine::Ref<engine::ui::RectTransform>, kUILayerCount> layers_;
    // Where new instances wait, inactive, until their first push activates them.
    engine::Ref<engine::GameObject> loading_;
    std::map<std::string, MenuList> UICached;
    std::array<MenuList, kUILayerCount> OpenedUIStack;
    float mLastBackeyTime = 0;
    bool hasFocus_ = true;
};

}  // namespace Corvane::UI
