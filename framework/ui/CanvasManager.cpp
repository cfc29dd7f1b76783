/*
 * Moves menu instances between a pool per identifier and an open list per layer. Push takes an
 * instance from its pool, or has MakeMenu build one under the inactive holder, then activates it,
 * lists it and calls its Init. PopSelf takes it off the list and either destroys it or deactivates
 * it and returns it to the pool; the other closing calls end there too. Awake must have built the
 * canvas before the first push.
 */
#include "framework/ui/CanvasManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Corvane::UI {
namespace {

constexpr const char* kLayerNames[kUILayerCount] = {"Background", "Menu", "Popup", "AlwaysOnTop"};
// A close handler that keeps reopening menus must not hold the frame forever.
constexpr int kMaxClosesPerCall = 256;

// Clamps, so an out-of-range value lands on the nearest real layer: 7 becomes 3, AlwaysOnTop.
std::size_t Index(eUILayer layer) { return static_cast<std::size_t>(std::clamp(static_cast<int>(layer), 0, kUILayerCount - 1)); }

template <typename List>
void DropDestroyed(List& list) {
    std::erase_if(list, [](const auto& m) { return !m; });
}

}  // namespace

engine::ui::RectTransform* CanvasManager::MakeFullScreen(const char* name, engine::Transform* parent) {
    auto* rt = engine::ui::RectTransform::Ensure(engine::CreateGameObject(name, parent));
    rt->transform()->SetLocalScale(engine::Vector3::one());
    rt->StretchToParent();
    return rt;
}

void CanvasManager::Awake() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    _UICanvas = canvas ? canvas : gameObject()->AddComponent<engine::ui::Canvas>();
    _UIRectTrans = MakeFullScreen("UI", transform());
    _AdsRectTrans = MakeFullScreen("Ads", transform());
    for (int i = 0; i < kUILayerCount; ++i) layers_[static_cast<std::size_t>(i)] = MakeFullScreen(kLayerNames[i], _UIRectTrans->transform());
    // Kept inactive so that a menu instantiated under it does not start up before MakeMenu has set
    // its identifier.
    loading_ = engine::CreateGameObject("Loading", transform());
    loading_->SetActive(false);
}

engine::ui::RectTransform* CanvasManager::LayerContainer(eUILayer layer) const { return layers_[Index(layer)].get(); }

// Purges dead entries on each access, so a list that is not empty has a live menu at its back.
CanvasManager::MenuList& CanvasManager::OpenList(eUILayer layer) {
    MenuList& list = OpenedUIStack[Index(layer)];
    DropDestroyed(list);
    return list;
}

BaseUIMenu* CanvasManager::Init(const std::string& dataPath, const std::string& defaultMenuIdentifier) {
    // Set before the push, which joins folder and identifier as they are: "UI/" and "Shop" give
    // "UI/Shop", so the folder must end in its own separator.
    DefaultDataPath = dataPath;
    return Push(defaultMenuIdentifier);
}

bool CanvasManager::IsReady() const {
    if (loading_ && _UICanvas && _UIRectTrans && _AdsRectTrans) return true;
    engine::Log::Error("Menu stack used before it was set up");
    return false;
}

bool CanvasManager::HasMenu(const std::string& identifier) const {
    return engine::Resources::HasTemplate(DefaultDataPath + identifier);
}

BaseUIMenu* CanvasManager::MakeMenu(const std::string& identifier) {
    engine::GameObject* made = engine::Instantiate(DefaultDataPath + identifier, loading_->transform());
    if (!made) return nullptr;
    auto* menu = made->GetComponent<BaseUIMenu>();
    if (!menu) {
        engine::Log::Error("Menu template has no menu: {}", identifier);
        engine::Destroy(made);
        return nullptr;
    }
    // It stays inactive until the push activates it, so its start-up code runs with its identifier set.
    made->SetActive(false);
    made->transform()->SetParent(LayerContainer(menu->_UILayer)->transform(), false);
    menu->UIIdentifier = identifier;
    return menu;
}

BaseUIMenu* CanvasManager::Push(const std::string& identifier, const UIParams& initParams) {
    if (!IsReady()) return nullptr;
    MenuList& pool = UICached[identifier];
    DropDestroyed(pool);
    if (pool.empty()) {
        BaseUIMenu* made = MakeMenu(identifier);
        if (!made) return nullptr;
        pool.emplace_back(made);
    }
    // Leaves the pool before any menu code runs, so a nested push of the same identifier cannot be
    // handed this instance too.
    engine::Ref<BaseUIMenu> menu = pool.back();
    pool.pop_back();

    if (menu->_UILayer == eUILayer::Menu && !OpenList(eUILayer::Popup).empty()) PopAllLayer(eUILayer::Popup);
    menu->gameObject()->SetActive(true);
    // Activation can run the menu's own code, which may destroy it; a dead menu is then neither
    // listed nor initialised.
    if (!menu) return nullptr;
    // Listed before Init, so that Init already finds the menu open and can close it: PopSelf
    // refuses a menu that is not listed.
    OpenList(menu->_UILayer).push_back(menu);
    menu->Init(initParams);
    if (!menu) return nullptr;
    // A pooled instance keeps its old place among its siblings, so it has to be moved to draw on
    // top again.
    menu->transform()->SetAsLastSibling();
    return menu.get();
}

bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
    if (!engine::IsAlive(menu)) return false;
    MenuList& list = OpenList(menu->_UILayer);
    auto it = std::find(list.begin(), list.end(), menu);
    if (it == list.end()) return false;
    // Unlisted before it is destroyed or disabled, so code run by that step sees it as closed. A
    // second close returns false, which keeps one instance from entering the pool twice.
    list.erase(it);
    if (destroy) {
        engine::Destroy(menu->gameObject());
        return true;
    }
    // Disabling can run menu code that destroys the menu; the Ref shows whether there is still
    // something to pool.
    engine::Ref<BaseUIMenu> closed(menu);
    menu->gameObject()->SetActive(false);
    if (closed) UICached[closed->UIIdentifier].push_back(closed);
    return true;
}

bool CanvasManager::Pop(const std::string& identifier) {
    BaseUIMenu* menu = IsSpecificUIShown(identifier);
    return menu && PopSelf(menu, false);
}

void CanvasManager::PopTop(eUILayer layer) {
    MenuList& list = OpenList(layer);
    if (!list.empty()) PopSelf(list.back().get(), false);
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    // Fetches the list afresh each round, because closing a menu may open another. After 256
    // closes with the layer still not empty, it logs and leaves the rest open.
    for (int i = 0; !OpenList(layer).empty(); ++i) {
        if (i == kMaxClosesPerCall) {
            engine::Log::Error("Menus keep reopening while their layer closes");
            return;
        }
        PopTop(layer);
    }
}

BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer topLayer) const {
    // Only the upper end is clamped: a negative layer skips the loop and gives null. The lists are
    // const here, so dead entries are skipped instead of erased.
    for (int layer = std::min(static_cast<int>(topLayer), kUILayerCount - 1); layer >= 0; --layer) {
        const MenuList& list = OpenedUIStack[static_cast<std::size_t>(layer)];
        for (auto m = list.rbegin(); m != list.rend(); ++m)
            if (*m) return m->get();
    }
    return nullptr;
}

BaseUIMenu* CanvasManager::IsSpecificUIShown(const std::string& identifier) const {
    for (const MenuList& list : OpenedUIStack)
        for (const auto& m : list)
            if (m && m->UIIdentifier == identifier) return m.get();
    return nullptr;
}

void CanvasManager::SetAdsBannerSize(bool top, int height, eUILayer layer) {
    if (!IsReady()) return;
    float h = static_cast<float>(height);
    engine::ui::RectTransform* container = LayerContainer(layer);
    container->SetOffsetMin({0, top ? 0 : h});
    container->SetOffsetMax({0, top ? -h : 0});
    // Collapses the ads area to a line on the banner's edge: with a height of 1920, a top banner
    // raises the lower edge by 1920 and a bottom one lowers the upper edge by 1920.
    float full = _UIRectTrans->rect().height;
    _AdsRectTrans->SetOffsetMin({0, top ? full : 0});
    _AdsRectTrans->SetOffsetMax({0, top ? 0 : -full});
}

void CanvasManager::SetRenderCamera(engine::Camera* newCamera) {
    if (!IsReady()) return;
    _UICanvas->renderMode_ = engine::ui::RenderMode::ScreenSpaceCamera;
    _UICanvas->worldCamera_ = newCamera;
}

void CanvasManager::Update() {
    auto* events = engine::ui::EventSystem::current();
    if (!hasFocus_ || !events || !events->IsBackKeyHeld()) return;
    float now = engine::Time::unscaledTime();
    if (now <= mLastBackeyTime) return;
    // Holds the earliest time of the next dispatch, not the last one: a key seen at 10.00 s sets
    // 10.15. Releasing the key does not reset it, so a quick second tap inside that span is
    // ignored.
    mLastBackeyTime = now + kBackKeyRepeatSeconds;
    if (BaseUIMenu* menu = GetCurrentMenu()) menu->HandleSafeChoice();
}

}  // namespace Corvane::UI
