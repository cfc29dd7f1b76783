#pragma once
// The real game's menus for the reward screens: a returning player on the main menu, the scripted advert
// network playing videos to their end, and the open menu of an identifier as its class.

#include "support/MenuDriver.h"
#include "support/ScriptedServices.h"

#include "framework/ui/CanvasManager.h"
#include "services/sdk/AdvertSdk.h"

#include <gtest/gtest.h>

namespace testsupport {

class RewardFlowFixture : public ::testing::Test {
protected:
    template <typename T>
    static T* Open(const char* id) {
        return dynamic_cast<T*>(Corvane::UI::CanvasManager::I()->IsSpecificUIShown(id));
    }
    template <typename T>
    static T* Push(const char* id) {
        return dynamic_cast<T*>(Corvane::UI::CanvasManager::I()->Push(id));
    }
    static void VideoReady(bool ready) { ScriptedServices::Advert()->rewardedVideoAvailable_ = ready; }
    // The video that was asked for plays to its end, paying or not.
    void PlayVideo(bool rewarded) {
        auto* sdk = ScriptedServices::Advert();
        sdk->Raise(Corvane::Sdk::AdSdkEvent::RewardedVideoOpened);
        if (rewarded) sdk->Raise(Corvane::Sdk::AdSdkEvent::RewardedVideoRewarded);
        sdk->Raise(Corvane::Sdk::AdSdkEvent::RewardedVideoClosed);
        driver.Tick(2);
    }

    MenuDriver driver;
};

}  // namespace testsupport
