/*
 * The order matters here: tracking comes before the availability check, so tries that end in the
 * notice are counted too, and onDone is handed to the ads manager only once that check has passed.
 */
#include "menus/RewardOffer.h"

#include "game/GlobalInfo.h"
#include "menus/MenuNav.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"

bool RewardOffer::IsAvailable() { return Corvane::Ads::AdsManager::I()->IsRewardAvailable(); }

bool RewardOffer::Play(const std::string& location, std::function<void(bool)> onDone) {
    GameTracking::TrackAdsTryView(GameTracking::AdsType::RewardedVideo, location);
    if (!IsAvailable()) {
        MenuNav::PushIfBuilt(GlobalInfo::UIPopupMessage, {std::string(kNoAdsTitle), std::string(kNoAdsText)});
        return false;
    }
    Corvane::Ads::AdsManager::I()->ShowRewardVideo(std::move(onDone), location);
    return true;
}
