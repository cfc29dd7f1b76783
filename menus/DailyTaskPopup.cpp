/*
 * Binds each row to its mission once in Start and repaints the rows from DailyTaskManager on Init
 * and on mission events. The popup holds no mission state of its own: a claim or a refresh changes
 * the manager, whose event leads back to UpdateUI. A claim is either paid at once or preceded by a
 * question about doubling it for a video.
 */
#include "menus/DailyTaskPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/ConfigDataManager.h"
#include "game/GlobalInfo.h"
#include "menus/AdsMessagePopup.h"
#include "menus/DailyTaskManager.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/MenuWidgets.h"
#include "menus/RewardOffer.h"

#include <algorithm>
#include <string>

namespace {

// Progress can run past the target, so it is capped: 7 with a target of 5 reads 5/5.
std::string Count(int progress, int target) {
    return std::to_string(std::min(progress, target)).append("/").append(std::to_string(target));
}

}  // namespace

// Event tokens for one claim before any multiplier. ClaimMisson pays from this same function, so
// the label in the row and the payout agree.
int DailyTaskPopup::GetEventBonusAmount(int questId) {
    switch (questId) {
        case 3:
        case 4: return 10;
        case 5: return 20;
        default: return 5;
    }
}

void DailyTaskPopup::Start() {
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { Pop(); }));
    if (RefreshTasks) clicks_.push_back(RefreshTasks->onClick_.Subscribe([this] { ShowAdsRefreshTask(); }));
    for (const auto& row : mItemList) {
        if (!row) continue;
        const ConfigDailyMissionRecord* record = DailyTaskManager::Mission(row->missionId_);
        // A row whose mission the table lacks keeps its texts and gets no click handler.
        if (!record) continue;
        MenuWidgets::SetText(row->TaskDescription, record->desciption);
        MenuWidgets::SetText(row->PriceText, std::to_string(record->reward_info.CurrentAmount()));
        if (row->PriceIcon) row->PriceIcon->sprite.texture = std::string(GlobalInfo::RewardIcon(record->reward_info.Type));
        int id = row->missionId_;
        if (row->ClaimButton) clicks_.push_back(row->ClaimButton->onClick_.Subscribe([this, id] { ClaimOffer(id); }));
    }
    UpdateUI();
}

void DailyTaskPopup::OnEnable() {
    updated_ = DailyTaskManager::EventOnDailyMissionUpdated.Subscribe([this] { UpdateUI(); });
}

void DailyTaskPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    UpdateAdsButton(true);
    UpdateUI();
}

void DailyTaskPopup::UpdateAdsButton(bool enabled) { MenuWidgets::SetClickable(RefreshTasks, enabled); }

void DailyTaskPopup::UpdateRow(DailyTaskPopup_Item& row) {
    const ConfigDailyMissionRecord* record = DailyTaskManager::Mission(row.missionId_);
    if (!record) return;
    DailyTaskManager& tasks = *DailyTaskManager::I();
    int progress = tasks.GetMissionProgress(row.missionId_);
    bool claimed = tasks.IsMissionClaimed(row.missionId_);
    // Progress 2 of 5 fills 0.4 of the bar. A target of 0 or less shows it full, which avoids
    // dividing by zero.
    if (row.ProgressBar)
        row.ProgressBar->fillAmount = record->target > 0 ? engine::Mathf::Clamp01(static_cast<float>(progress) / static_cast<float>(record->target)) : 1.0f;
    MenuWidgets::SetText(row.ProgressText, Count(progress, record->target));
    MenuWidgets::Show(row.ClaimedText, claimed);
    MenuWidgets::Show(row.UnClaimObject, !claimed);
    MenuWidgets::SetClickable(row.ClaimButton, tasks.CanClaimMission(row.missionId_));
    bool event = LimitedEventManager::I().IsActivateNow();
    MenuWidgets::Show(row.EventPriceText, event);
    if (event) MenuWidgets::SetText(row.EventPriceText, std::string("+").append(std::to_string(GetEventBonusAmount(row.missionId_))));
}

void DailyTaskPopup::UpdateUI() {
    // Starts true, so a list without rows shows the refresh button. An unknown mission reads as
    // unclaimed and keeps the row list visible.
    bool allClaimed = true;
    for (const auto& row : mItemList) {
        if (!row) continue;
        UpdateRow(*row);
        allClaimed = allClaimed && DailyTaskManager::I()->IsMissionClaimed(row->missionId_);
    }
    MenuWidgets::Show(RefreshTasks, allClaimed);
    MenuWidgets::Show(rowList_, !allClaimed);
}

void DailyTaskPopup::ClaimOffer(int missionId) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    const ConfigDailyMissionRecord* record = DailyTaskManager::Mission(missionId);
    if (!record) return;
    const RewardData reward = record->reward_info;
    // With a fighter, which is granted once whatever the multiplier, or with no video on offer,
    // there is nothing to ask, so the single reward is claimed directly.
    if (reward.Type == RewardType::CHARACTER || !RewardOffer::IsAvailable()) {
        DailyTaskManager::I()->ClaimMisson(missionId, 1);
        return;
    }
    std::function<void()> no = [missionId] { DailyTaskManager::I()->ClaimMisson(missionId, 1); };
    std::function<void()> yes = [this, missionId] { ShowAdsDoubleReward(missionId); };
    auto* ask = dynamic_cast<AdsMessagePopup*>(
        MenuNav::PushIfBuilt(GlobalInfo::UIPopupAdsMessage, {std::string(kDoubleTitle), std::string(kDoubleText), no, yes}));
    // When no popup comes back nothing is claimed here, and the mission stays claimable.
    if (ask) ask->SetReward(reward.Type, reward.CurrentAmount());
}

void DailyTaskPopup::ShowAdsDoubleReward(int missionId) {
    // A video that ends without a reward still pays the single amount. The handler captures just
    // the mission id and ignores the popup it is handed, so the claim does not depend on this
    // screen.
    RewardOffer::Show<DailyTaskPopup>(this, UIIdentifier, [missionId](bool rewarded, DailyTaskPopup*) {
        DailyTaskManager::I()->ClaimMisson(missionId, rewarded ? 2 : 1);
    });
}

void DailyTaskPopup::ShowAdsRefreshTask() {
    ShowAds([] { DailyTaskManager::I()->ResetDailyMission(); });
}

void DailyTaskPopup::ShowAds(std::function<void()> callback) {
    RewardOffer::Show<DailyTaskPopup>(this, UIIdentifier, [callback](bool rewarded, DailyTaskPopup*) {
        // Unlike the doubling offer, a video without a reward changes nothing here.
        if (rewarded && callback) callback();
    });
}

void DailyTaskPopup::Pop() {
    BaseUIMenu::Pop();
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
}

void DailyTaskPopup::HandleSafeChoice() {
    // Goes through the button's event, so the back key closes the screen just as a click does;
    // without a button it has no effect.
    if (BackButton) BackButton->onClick_.Invoke();
}
