/*
 * Fills the inherited adapter configuration at construction, before Init reads it; both platforms
 * get the same key.
 */
#include "services/GameAds.h"

#include "services/ServiceSettings.h"

namespace Corvane::Ads {

GameAds::GameAds() {
    const ServiceSettings& settings = ServiceSettings::Current();
    _Config.AdsFirstDelayTime = static_cast<float>(settings.adsFirstDelayTime);
    _Config.Android.AppId = settings.adsAppKey;
    _Config.iOS.AppId = settings.adsAppKey;
}

}  // namespace Corvane::Ads
