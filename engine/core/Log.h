#pragma once
// The engine's log: short fixed texts, levels, and listeners so tests can see what was logged.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...)); }

    static void Write(LogLevel level, std::string_view text);

    // Listeners stay until their handle is destroyed. Main thread only.
    class ListenerHandle {
    public:
        ListenerHandle() = default;
        explicit ListenerHandle(std::shared_ptr<Listener> l) : listener_(std::move(l)) {}
    private:
        std::shared_ptr<Listener> listener_;
    };
    [[nodiscard]] static ListenerHandle AddListener(Listener listener);

    // Silences the console (tests that provoke errors on purpose).
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace engine
