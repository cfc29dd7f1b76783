#pragma once
// A currency top-up popup: the free and advert items of gold ("Popup/GoldIAPPopup"), diamonds
// ("Popup/DiamondIAPPopup") or event tokens ("Popup/EventIAPPopup"). Pushed without parameters; each opening
// gives its advert items this popup's identifier as their location.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <vector>

namespace engine::ui {
class Button;
}

class IAPStoreAdsItem;

class MiniIAPPopup : public Corvane::UI::BaseUIMenu {
public:
    MiniIAPPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> BackButton;
    std::vector<engine::Ref<IAPStoreAdsItem>> mAdsItems;  // found below it at the first opening

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override;

private:
    engine::Subscription back_;
};
