#pragma once
// Game tests run the services on the scripted SDKs: no thread, no screen, nothing answers until the test
// says so. The analytics stay on their local back-ends, which write into the test's data folder.

#include "services/sdk/ScriptedAdvertSdk.h"
#include "services/sdk/ScriptedServiceSdks.h"

namespace testsupport {

class ScriptedServices {
public:
    // Installs the scripted makers and forgets the backend's start of an earlier test.
    static void Install();
    // Back to the local stand-ins, for a test of the real game.
    static void UseLocalAdNetwork();
    static void Uninstall();

    // The last SDK of each kind the game made, or null.
    static Corvane::Sdk::ScriptedAdvertSdk* Advert() { return advert_; }
    static Corvane::Sdk::ScriptedBackendSdk* Backend() { return backend_; }
    static Corvane::Sdk::ScriptedRemoteConfigSdk* RemoteConfig() { return remoteConfig_; }
    static Corvane::Sdk::ScriptedMessagingSdk* Messaging() { return messaging_; }

private:
    static void Forget();

    static inline Corvane::Sdk::ScriptedAdvertSdk* advert_ = nullptr;
    static inline Corvane::Sdk::ScriptedBackendSdk* backend_ = nullptr;
    static inline Corvane::Sdk::ScriptedRemoteConfigSdk* remoteConfig_ = nullptr;
    static inline Corvane::Sdk::ScriptedMessagingSdk* messaging_ = nullptr;
};

}  // namespace testsupport
