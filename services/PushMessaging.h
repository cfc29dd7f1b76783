#pragma once
// Keeps the push-message token once the backend services have started; the attribution back-end hands it on
// for uninstall tracking. The token is never logged.

#include "services/sdk/BackendSdks.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Corvane::BackendService {

class PushMessaging : public engine::Behaviour {
public:
    // Main thread.
    static const std::string& MessagingToken() { return token_; }
    static inline engine::Event<const std::string&> EventOnTokenReceived;
    static inline engine::Event<const std::string&> EventOnMessageReceived;

    void Start() override;
    void Init();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& message);
    // Forgets the token (tests).
    static void Reset() { token_.clear(); }

private:
    static inline std::string token_;
    std::unique_ptr<Sdk::IMessagingSdk> sdk_;
    std::shared_ptr<engine::Ref<PushMessaging>> self_;
};

}  // namespace Corvane::BackendService
