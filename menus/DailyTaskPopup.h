#pragma once
// The daily mission list: one row per mission with its progress and reward; a claim may be doubled by a
// video, and once every mission is claimed a video brings them all back. Pushed as "Popup/DailyTaskPopup"
// without parameters.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class DailyTaskPopup_Item : public Corvane::UI::BaseUIComp {
public:
    engine::Ref<engine::ui::Text> ClaimedText, PriceText, EventPriceText, ProgressText, TaskDescription;
    engine::Ref<engine::GameObject> UnClaimObject;
    engine::Ref<engine::ui::Button> ClaimButton;
    engine::Ref<engine::ui::Image> PriceIcon, ProgressBar;
    int missionId_ = 0;
};

class DailyTaskPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr const char* kDoubleTitle = "ADS";
    static constexpr const char* kDoubleText = "Watch Ads Video to x2 reward!";

    DailyTaskPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    // Holds one row per mission, made by the screen's template from its row part (the first row is the
    // layout's own).
    engine::Ref<engine::GameObject> rowList_;
    engine::Ref<engine::ui::Button> RefreshTasks, BackButton;
    std::vector<engine::Ref<DailyTaskPopup_Item>> mItemList;  // in table order

    // The limited event's bonus tokens of a mission.
    static int GetEventBonusAmount(int questId);

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override;

    void UpdateUI();
    void UpdateAdsButton(bool enabled);
    void ClaimOffer(int missionId);
    void ShowAdsDoubleReward(int missionId);
    void ShowAdsRefreshTask();
    void ShowAds(std::function<void()> callback);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { updated_ = {}; }

private:
    void UpdateRow(DailyTaskPopup_Item& row);

    std::vector<engine::Subscription> clicks_;
    engine::Subscription updated_;
};
