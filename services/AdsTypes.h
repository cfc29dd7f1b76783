#pragma once
// The advert vocabulary shared by the advert manager, its adapters and the analytics.

#include <string>

namespace Corvane::Ads {

enum class AdsType { Banner = 0, Interstitial = 1, RewardedVideo = 2, NUM = 3 };
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
enum class AdsVideoEndError { UserCancel = 0, None = 1 };

inline const char* AdsTypeName(AdsType type) {
    switch (type) {
    case AdsType::Banner: return "Banner";
    case AdsType::Interstitial: return "Interstitial";
    case AdsType::RewardedVideo: return "RewardedVideo";
    case AdsType::NUM: break;
    }
    return "NUM";
}

// What an adapter is set up with. The app key is a secret setting, never logged.
struct BaseAdapterConfig {
    float AdsFirstDelayTime = 10;
    float AdsRequestInterval = 30;  // kept for the asset; no loop reads it
};

struct MediationAdapterConfig : BaseAdapterConfig {
    struct PlatformConfig {
        std::string AppId;
    };
    PlatformConfig Android, iOS;
    const PlatformConfig& Platform() const { return Android; }
};

}  // namespace Corvane::Ads
