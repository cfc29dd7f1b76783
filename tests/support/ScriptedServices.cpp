/*
 * Replaces the makers in SdkProvider with ones that build scripted SDKs, and remembers each SDK
 * made so a test can reach it. Install and Uninstall both call Forget first, which clears the
 * remembered pointers and resets service state before the makers change. All of this is static and
 * shared by the whole process.
 */
#include "support/ScriptedServices.h"

#include "services/BackendInstance.h"
#include "services/GameRemoteConfig.h"
#include "services/PushMessaging.h"
#include "services/ServiceSettings.h"
#include "services/sdk/SdkProvider.h"

namespace testsupport {

using namespace Corvane::Sdk;

void ScriptedServices::Forget() {
    advert_ = nullptr;
    backend_ = nullptr;
    remoteConfig_ = nullptr;
    messaging_ = nullptr;
    Corvane::BackendService::BackendInstance::Reset();
    Corvane::BackendService::PushMessaging::Reset();
    GameRemoteConfig::SetDefaultProperties();
    Corvane::ServiceSettings::Current() = Corvane::ServiceSettings::Load();
}

void ScriptedServices::Install() {
    Forget();
    SdkMakers& makers = SdkProvider::Makers();
    makers = {};
    makers.advert = [] {
        auto sdk = std::make_unique<ScriptedAdvertSdk>();
        // Ownership goes to the caller; only a plain pointer stays here, valid as long as the
        // caller keeps the SDK. A later make overwrites it.
        advert_ = sdk.get();
        return sdk;
    };
    makers.backend = [] {
        auto sdk = std::make_unique<ScriptedBackendSdk>();
        backend_ = sdk.get();
        return sdk;
    };
    makers.remoteConfig = [] {
        auto sdk = std::make_unique<ScriptedRemoteConfigSdk>();
        remoteConfig_ = sdk.get();
        return sdk;
    };
    makers.messaging = [] {
        auto sdk = std::make_unique<ScriptedMessagingSdk>();
        messaging_ = sdk.get();
        return sdk;
    };
}

void ScriptedServices::UseLocalAdNetwork() { SdkProvider::Makers().advert = nullptr; }

void ScriptedServices::Uninstall() {
    Forget();
    SdkProvider::UseLocal();
}

}  // namespace testsupport
