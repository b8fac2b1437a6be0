#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace lantern {
namespace {

bool isVerbose = false;
LogSink currentSink;

void print(LogLevel level, std::string_view line)
{
    const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

} // namespace

void setLogVerbose(bool verbose)
{
    isVerbose = verbose;
}

LogSink setLogSink(LogSink sink)
{
    return std::exchange(currentSink, std::move(sink));
}

void writeLog(LogLevel level, std::string_view line)
{
    if (currentSink)
        currentSink(level, line);
    else if (isVerbose || level != LogLevel::debug)
        print(level, line);
}

bool expect(bool condition, std::string_view className, std::string_view text)
{
    if (!condition)
        logError("Assert failed: * {}: {} *", className, text);
    return condition;
}

void stopWithError(std::string_view message)
{
    print(LogLevel::error, message);
    std::fflush(nullptr);
    // In mid-frame the scene graph is in no state to be torn down, and nothing is waiting to be saved.
    std::_Exit(EXIT_FAILURE);
}

} // namespace lantern
