/*
 * Gives the services one place to obtain their SDKs and lets a test swap any of them. Makers must
 * be installed before the service asks for its SDK, because each Make call consults the table at
 * that moment. The analytics SDKs take a shared log, the others need nothing.
 */
#pragma once
// Where the services get their SDKs: the local stand-ins unless a test installed its own makers.

#include "services/sdk/AdvertSdk.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/AnalyticsSdks.h"
#include "services/sdk/BackendSdks.h"

#include <functional>
#include <memory>

namespace Corvane::Sdk {

// Each field is independent: a test may replace the adverts alone and leave the rest local.
struct SdkMakers {
    std::function<std::unique_ptr<IAdvertSdk>()> advert;
    std::function<std::unique_ptr<IAttributionSdk>(std::shared_ptr<AnalyticsLog>)> attribution;
    std::function<std::unique_ptr<IAppEventsSdk>(std::shared_ptr<AnalyticsLog>)> appEvents;
    std::function<std::unique_ptr<IBackendAnalyticsSdk>(std::shared_ptr<AnalyticsLog>)> backendAnalytics;
    std::function<std::unique_ptr<IBackendSdk>()> backend;
    std::function<std::unique_ptr<IRemoteConfigSdk>()> remoteConfig;
    std::function<std::unique_ptr<IMessagingSdk>()> messaging;
};

class SdkProvider {
public:
    // Main thread. A maker left empty gives the local stand-in.
    static SdkMakers& Makers();
    // Empties the whole table, so makers left by one test do not reach the next.
    static void UseLocal() { Makers() = {}; }

    static std::unique_ptr<IAdvertSdk> MakeAdvert();
    static std::unique_ptr<IAttributionSdk> MakeAttribution(std::shared_ptr<AnalyticsLog> log);
    static std::unique_ptr<IAppEventsSdk> MakeAppEvents(std::shared_ptr<AnalyticsLog> log);
    static std::unique_ptr<IBackendAnalyticsSdk> MakeBackendAnalytics(std::shared_ptr<AnalyticsLog> log);
    static std::unique_ptr<IBackendSdk> MakeBackend();
    static std::unique_ptr<IRemoteConfigSdk> MakeRemoteConfig();
    static std::unique_ptr<IMessagingSdk> MakeMessaging();
};

}  // namespace Corvane::Sdk
