#pragma once
// The advert and analytics managers on a bare scene with the scripted SDKs; the analytics back-ends record
// what they receive instead of writing the file.

#include "support/EngineFixture.h"
#include "support/ScriptedServices.h"
#include "support/TempDataFolder.h"

#include "framework/MainThreadDispatcher.h"
#include "services/GameAds.h"
#include "services/ServiceSettings.h"
#include "services/TrackingManager.h"
#include "services/sdk/SdkProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace servicestest {

using Corvane::Sdk::AdSdkEvent;
using Corvane::Sdk::AnalyticsRecord;
using Corvane::Sdk::RecordedEvent;

class ServicesFixture : public testsupport::EngineFixture {
protected:
    ServicesFixture() {
        testsupport::ScriptedServices::Install();
        Corvane::ServiceSettings::Current().attributionKey = "TestAttributionKey0123";
        auto& makers = Corvane::Sdk::SdkProvider::Makers();
        makers.attribution = [this](auto) {
            auto sdk = std::make_unique<Corvane::Sdk::RecordingAttributionSdk>(record);
            attribution = sdk.get();
            return sdk;
        };
        makers.appEvents = [record = record](auto) { return std::make_unique<Corvane::Sdk::RecordingAppEventsSdk>(record); };
        makers.backendAnalytics = [record = record](auto) { return std::make_unique<Corvane::Sdk::RecordingBackendAnalyticsSdk>(record); };
        Corvane::MainThreadDispatcher::I();
        tracking = engine::CreateGameObject("GameTracking")->AddComponent<GameTracking>();
        Tick();  // the tracking starts
    }
    ~ServicesFixture() override { testsupport::ScriptedServices::Uninstall(); }

    Corvane::Ads::GameAds* MakeAds(const std::string& block = "") {
        ads = engine::CreateGameObject("GameAds")->AddComponent<Corvane::Ads::GameAds>();
        ads->SetData(block);
        return ads;
    }
    Corvane::Sdk::ScriptedAdvertSdk& Sdk() { return *testsupport::ScriptedServices::Advert(); }
    // The SDK raises it on its thread; the relay runs at the next drain.
    void Raise(AdSdkEvent event) {
        Sdk().Raise(event);
        Tick();
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Names of what one back-end received, in order.
    std::vector<std::string> EventsOf(const std::string& backend) const {
        std::vector<std::string> names;
        for (const auto& e : *record)
            if (e.backend == backend) names.push_back(e.event);
        return names;
    }
    const RecordedEvent* Find(const std::string& backend, const std::string& event) const {
        for (const auto& e : *record)
            if (e.backend == backend && e.event == event) return &e;
        return nullptr;
    }

    testsupport::TempDataFolder folder;
    std::shared_ptr<AnalyticsRecord> record = std::make_shared<AnalyticsRecord>();
    Corvane::Sdk::RecordingAttributionSdk* attribution = nullptr;  // the last made
    GameTracking* tracking = nullptr;
    Corvane::Ads::GameAds* ads = nullptr;
};

}  // namespace servicestest
