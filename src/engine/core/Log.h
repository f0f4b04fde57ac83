#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The game's debug log, on standard error. It can be switched off; engine errors cannot.
class Log {
public:
    static void SetEnabled(bool enabled);
    static bool enabled();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (enabled()) Write("info", fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (enabled()) Write("warning", fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (enabled()) Write("error", fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void Write(std::string_view level, std::string_view text);
};

// An engine error: always on standard error, and passed to the listener, through which tests and tools see it.
void ReportError(std::string_view text);
void SetErrorListener(std::function<void(const std::string&)> listener);

// A line on standard error about the machine (no sound device, a full disk) that is no fault of the game.
void ReportNotice(std::string_view text);

// Runs `call`; an exception that leaves it becomes an engine error and ends that call alone.
template <class F>
void RunGuarded(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
}
