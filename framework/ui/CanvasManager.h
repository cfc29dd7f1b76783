#pragma once
// The menu stack: menus and popups pushed by identifier onto four layers, closed into pools for reuse.

#include "framework/Singleton.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Corvane::UI {

class CanvasManager : public SingletonMono<CanvasManager> {
public:
    std::string DefaultDataPath;

    BaseUIMenu* Init(const std::string& dataPath, const std::string& defaultMenuIdentifier);
    // Null (and a log line) when no template has that identifier.
    BaseUIMenu* Push(const std::string& identifier, const UIParams& initParams = {});
    bool PopSelf(BaseUIMenu* menu, bool destroy);
    bool Pop(const std::string& identifier);
    void PopTop(eUILayer layer);
    void PopAllLayer(eUILayer layer);
    BaseUIMenu* GetCurrentMenu() const;
    bool IsOpen(const std::string& identifier) const;
    void SetAdsBannerSize(bool top, int height, eUILayer layer);
    int BannerInset(eUILayer layer) const { return bannerInset_[static_cast<std::size_t>(layer)]; }

private:
    BaseUIMenu* TakeFromPool(const std::string& identifier);
    std::array<std::vector<engine::Ref<BaseUIMenu>>, 4> opened_;
    std::map<std::string, std::vector<engine::Ref<BaseUIMenu>>> pool_;
    std::array<int, 4> bannerInset_{};
};

}  // namespace Corvane::UI
