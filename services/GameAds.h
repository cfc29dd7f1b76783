#pragma once
// The game's advert manager on the menu scene: its adapter configuration comes from the service settings.

#include "services/AdsManager.h"

namespace Corvane::Ads {

class GameAds : public AdsManager {
public:
    GameAds();
    MediationAdapterConfig _VIPConfig;
    const MediationAdapterConfig& CurrentConfig() const override { return _Config; }
};

}  // namespace Corvane::Ads
