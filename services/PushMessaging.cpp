/*
 * Waits for the backend services, then subscribes to push messages and raises tokens and messages
 * as events on the main thread. Start queues Init through the dispatcher, and the two handlers set
 * in Init queue the static methods that raise the events.
 */
#include "services/PushMessaging.h"

#include "framework/MainThreadDispatcher.h"
#include "services/BackendInstance.h"
#include "services/sdk/SdkProvider.h"

namespace Corvane::BackendService {

void PushMessaging::Start() {
    MainThreadDispatcher::I();
    self_ = std::make_shared<engine::Ref<PushMessaging>>(this);
    auto self = self_;
    BackendInstance::ChecAndTryInit([self] {
        MainThreadDispatcher::Enqueue([self] {
            if (PushMessaging* messaging = self->get()) messaging->Init();
        });
    });
}

void PushMessaging::Init() {
    // A second call must not subscribe again, or each message would be raised twice.
    if (sdk_) return;
    sdk_ = Sdk::SdkProvider::MakeMessaging();
    // Both arrive on the messaging service's thread.
    sdk_->Subscribe([](const std::string& token) { MainThreadDispatcher::Enqueue([token] { OnTokenReceived(token); }); },
                    [](const std::string& message) { MainThreadDispatcher::Enqueue([message] { OnMessageReceived(message); }); });
}

void PushMessaging::OnTokenReceived(const std::string& token) {
    // Stored before the event, so a listener that calls MessagingToken() already reads the new
    // token.
    token_ = token;
    EventOnTokenReceived.Invoke(token_);
}

void PushMessaging::OnMessageReceived(const std::string& message) { EventOnMessageReceived.Invoke(message); }

}  // namespace Corvane::BackendService
