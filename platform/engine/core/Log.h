// The log. Lines go to standard error unless a sink is set; developer lines only when the log is verbose.
#pragma once

#include "engine/core/Callback.h"

#include <fmt/core.h>

#include <string_view>

namespace lantern {

enum class LogLevel { debug, warning, error };

using LogSink = Callback<void(LogLevel, std::string_view)>;

void setLogVerbose(bool verbose);
/// The sink hears every line, developer lines included; an empty one restores standard error. Returns the old sink.
LogSink setLogSink(LogSink sink);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports misuse as the error "Assert failed: * className: text *" unless the condition holds, and answers the
/// condition. Play goes on either way.
bool expect(bool condition, std::string_view className, std::string_view text);

/// For what the game cannot start without: writes the message to standard error and exits with a failure.
[[noreturn]] void stopWithError(std::string_view message);

} // namespace lantern
