/*
 * Sends each text to the console through spdlog, then to the listeners, on the calling thread. The
 * list holds only weak pointers while the handle from AddListener owns the callback, so dropping
 * the handle ends the subscription, and the dead entry is swept out at the next write.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex gListenerMutex;
std::vector<std::weak_ptr<Log::Listener>> gListeners;
std::atomic<bool> gConsole{true};

std::vector<std::shared_ptr<Log::Listener>> LiveListeners() {
    std::lock_guard lock(gListenerMutex);
    std::vector<std::shared_ptr<Log::Listener>> live;
    std::erase_if(gListeners, [](const auto& w) { return w.expired(); });
    for (auto& w : gListeners)
        if (auto l = w.lock()) live.push_back(std::move(l));
    return live;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (gConsole) {
        switch (level) {
        case LogLevel::Info: spdlog::info("{}", text); break;
        case LogLevel::Warning: spdlog::warn("{}", text); break;
        case LogLevel::Error: spdlog::error("{}", text); break;
        }
    }
    // Runs on a copy made under the lock, which is released by now, so a listener may itself log
    // or add listeners without deadlocking.
    for (auto& l : LiveListeners()) (*l)(level, text);
}

Log::ListenerHandle Log::AddListener(Listener listener) {
    auto shared = std::make_shared<Listener>(std::move(listener));
    std::lock_guard lock(gListenerMutex);
    gListeners.push_back(shared);
    return ListenerHandle(shared);
}

void Log::SetConsoleEnabled(bool enabled) { gConsole = enabled; }

}  // namespace engine
