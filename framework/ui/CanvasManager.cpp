#include "framework/ui/CanvasManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace Corvane::UI {

void BaseUIMenu::Pop() { CanvasManager::I()->PopSelf(this, false); }

BaseUIMenu* CanvasManager::Init(const std::string& dataPath, const std::string& defaultMenuIdentifier) {
    DefaultDataPath = dataPath;
    return Push(defaultMenuIdentifier);
}

BaseUIMenu* CanvasManager::TakeFromPool(const std::string& identifier) {
    auto& pool = pool_[identifier];
    std::erase_if(pool, [](const engine::Ref<BaseUIMenu>& m) { return !m; });
    if (!pool.empty()) {
        BaseUIMenu* menu = pool.back().get();
        pool.pop_back();
        return menu;
    }
    engine::GameObject* made = engine::Instantiate(DefaultDataPath + identifier, transform());
    if (!made) return nullptr;
    auto* menu = made->GetComponent<BaseUIMenu>();
    if (!menu) {
        engine::Log::Error("Menu template has no menu: {}", identifier);
        engine::Destroy(made);
        return nullptr;
    }
    menu->UIIdentifier = identifier;
    return menu;
}

BaseUIMenu* CanvasManager::Push(const std::string& identifier, const UIParams& initParams) {
    BaseUIMenu* menu = TakeFromPool(identifier);
    if (!menu) return nullptr;
    if (menu->_UILayer == eUILayer::Menu) PopAllLayer(eUILayer::Popup);
    opened_[static_cast<std::size_t>(menu->_UILayer)].emplace_back(menu);
    menu->gameObject()->SetActive(true);
    menu->transform()->SetAsLastSibling();
    menu->Init(initParams);
    return menu;
}

bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
    if (!menu) return false;
    auto& layer = opened_[static_cast<std::size_t>(menu->_UILayer)];
    auto it = std::find(layer.begin(), layer.end(), menu);
    if (it == layer.end()) return false;
    layer.erase(it);
    menu->gameObject()->SetActive(false);
    if (destroy)
        engine::Destroy(menu->gameObject());
    else
        pool_[menu->UIIdentifier].emplace_back(menu);
    return true;
}

bool CanvasManager::Pop(const std::string& identifier) {
    for (auto& layer : opened_)
        for (auto& m : layer)
            if (m && m->UIIdentifier == identifier) return PopSelf(m.get(), false);
    return false;
}

void CanvasManager::PopTop(eUILayer layer) {
    auto& list = opened_[static_cast<std::size_t>(layer)];
    std::erase_if(list, [](const engine::Ref<BaseUIMenu>& m) { return !m; });
    if (!list.empty()) PopSelf(list.back().get(), false);
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    auto& list = opened_[static_cast<std::size_t>(layer)];
    while (!list.empty()) {
        std::size_t before = list.size();
        PopTop(layer);
        if (list.size() == before) break;
    }
}

BaseUIMenu* CanvasManager::GetCurrentMenu() const {
    for (auto layer = opened_.rbegin(); layer != opened_.rend(); ++layer)
        for (auto m = layer->rbegin(); m != layer->rend(); ++m)
            if (*m) return m->get();
    return nullptr;
}

bool CanvasManager::IsOpen(const std::string& identifier) const {
    for (auto& layer : opened_)
        for (auto& m : layer)
            if (m && m->UIIdentifier == identifier) return true;
    return false;
}

void CanvasManager::SetAdsBannerSize(bool top, int height, eUILayer layer) {
    (void)top;
    bannerInset_[static_cast<std::size_t>(layer)] = height;
}

}  // namespace Corvane::UI
