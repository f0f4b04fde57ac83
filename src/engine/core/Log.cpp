/*
 * Puts lines on standard error for the log, engine errors and notices. The switch is tested in the
 * header, before a message is formatted, so Write itself prints regardless.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {

bool sEnabled = true;
std::function<void(const std::string&)> sErrorListener;

void WriteLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    sEnabled = enabled;
}

bool Log::enabled() {
    return sEnabled;
}

void Log::Write(std::string_view level, std::string_view text) {
    WriteLine(fmt::format("[{}] {}", level, text));
}

void ReportError(std::string_view text) {
    // Printed first, so the line is out even if the listener throws.
    WriteLine(fmt::format("engine error: {}", text));
    if (sErrorListener) sErrorListener(std::string(text));
}

void SetErrorListener(std::function<void(const std::string&)> listener) {
    sErrorListener = std::move(listener);
}

void ReportNotice(std::string_view text) {
    WriteLine(std::string(text));
}
