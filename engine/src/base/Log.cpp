// Default stderr sink and the replaceable sink used by tests.
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Guards the sink and the minimum level, which all logging shares. logf formats its text and
// passes it to logMessage, which filters by level and writes to the installed sink, or to stderr
// when there is none. The lock is held while the sink runs, so messages do not interleave, but a
// sink must not log or change these settings itself.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void logMessage(LogLevel level, const char* subsystem, const std::string& message) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (level < minimumLevel()) return;
    if (currentSink()) {
        currentSink()(level, subsystem, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), subsystem, message.c_str());
}

void logf(LogLevel level, const char* subsystem, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Text longer than 1023 characters is cut, and the result is still null-terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    logMessage(level, subsystem, buffer);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    // Handing back the old sink lets a caller restore it later; an empty one restores stderr.
    return previous;
}

void setLogLevel(LogLevel minimum) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    minimumLevel() = minimum;
}

void setLogLevelFromVariable(const char* variable) {
    const char* value = variable ? std::getenv(variable) : nullptr;
    // Only the exact value "debug" has an effect; an unset variable or other text leaves the level
    // as it was.
    if (value && std::strcmp(value, "debug") == 0) setLogLevel(LogLevel::Debug);
}

}  // namespace engine
