/*
 * Creates each SDK by asking the installed maker first and building the local implementation when
 * that maker is empty. The makers sit in one process-wide table, read again on each call, so a
 * change affects SDKs made afterwards and not those already handed out. The caller owns what it
 * gets.
 */
#include "services/sdk/SdkProvider.h"

#include "services/sdk/LocalAdNetwork.h"
#include "services/sdk/LocalAnalyticsSdks.h"
#include "services/sdk/LocalBackendSdks.h"

namespace Corvane::Sdk {

SdkMakers& SdkProvider::Makers() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static SdkMakers makers;
    return makers;
}

std::unique_ptr<IAdvertSdk> SdkProvider::MakeAdvert() {
    if (Makers().advert) return Makers().advert();
    return std::make_unique<LocalAdNetwork>(AdNetworkScenario::Load());
}

std::unique_ptr<IAttributionSdk> SdkProvider::MakeAttribution(std::shared_ptr<AnalyticsLog> log) {
    // The log is moved in one branch only: with a maker installed the function returns before the
    // second move.
    if (Makers().attribution) return Makers().attribution(std::move(log));
    return std::make_unique<LocalAttributionSdk>(std::move(log));
}

std::unique_ptr<IAppEventsSdk> SdkProvider::MakeAppEvents(std::shared_ptr<AnalyticsLog> log) {
    if (Makers().appEvents) return Makers().appEvents(std::move(log));
    return std::make_unique<LocalAppEventsSdk>(std::move(log));
}

std::unique_ptr<IBackendAnalyticsSdk> SdkProvider::MakeBackendAnalytics(std::shared_ptr<AnalyticsLog> log) {
    if (Makers().backendAnalytics) return Makers().backendAnalytics(std::move(log));
    return std::make_unique<LocalBackendAnalyticsSdk>(std::move(log));
}

std::unique_ptr<IBackendSdk> SdkProvider::MakeBackend() {
    if (Makers().backend) return Makers().backend();
    return std::make_unique<LocalBackendSdk>();
}

std::unique_ptr<IRemoteConfigSdk> SdkProvider::MakeRemoteConfig() {
    if (Makers().remoteConfig) return Makers().remoteConfig();
    return std::make_unique<LocalRemoteConfigSdk>();
}

std::unique_ptr<IMessagingSdk> SdkProvider::MakeMessaging() {
    if (Makers().messaging) return Makers().messaging();
    return std::make_unique<LocalMessagingSdk>();
}

}  // namespace Corvane::Sdk
