#include "services/BackendInstance.h"

#include "engine/core/Log.h"
#include "framework/MainThreadDispatcher.h"
#include "services/sdk/SdkProvider.h"

#include <string>

namespace Corvane::BackendService {

bool BackendInstance::HasInstance() {
    std::lock_guard lock(mutex_);
    return sInstance;
}

bool BackendInstance::IsInitializing() {
    std::lock_guard lock(mutex_);
    return sIsInitializing;
}

void BackendInstance::ChecAndTryInit(std::function<void()> callback) {
    Sdk::IBackendSdk* check = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!sInstance) {
            EventOnInitSuccess.push_back(std::move(callback));
            if (sIsInitializing) return;
            sIsInitializing = true;
            if (!sdk_) sdk_ = Sdk::SdkProvider::MakeBackend();
            check = sdk_.get();
        }
    }
    if (!check) {
        if (callback) callback();
        return;
    }
    // Outside the lock: the check may answer on this very thread.
    check->CheckDependencies(&BackendInstance::OnCheckDone);
}

void BackendInstance::OnCheckDone(Sdk::DependencyStatus status) {
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard lock(mutex_);
        sIsInitializing = false;
        if (status == Sdk::DependencyStatus::Available) {
            sInstance = true;
            // Moved out first: a callback that asks again runs at once and loses nothing.
            waiting.swap(EventOnInitSuccess);
        }
    }
    if (status != Sdk::DependencyStatus::Available) {
        std::string text = std::string("Could not resolve all Firebase dependencies: ") + Sdk::DependencyStatusName(status);
        MainThreadDispatcher::Enqueue([text] { engine::Log::Error(text); });
        return;
    }
    for (auto& callback : waiting)
        if (callback) callback();
}

void BackendInstance::Reset() {
    std::unique_ptr<Sdk::IBackendSdk> old;
    {
        std::lock_guard lock(mutex_);
        sInstance = false;
        sIsInitializing = false;
        EventOnInitSuccess.clear();
        old = std::move(sdk_);
    }
    // Its thread stops here, outside the lock it may be waiting for.
}

}  // namespace Corvane::BackendService
