// One-line logging with a subsystem tag, and a sink that tests can replace to see what was reported.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes "SUBSYSTEM: message" through the current sink (stderr by default).
void logMessage(LogLevel level, const char* subsystem, const std::string& message);

// printf-style convenience: logf(LogLevel::Error, "TEXTURE", "cannot load '%s'", path).
void logf(LogLevel level, const char* subsystem, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

using LogSink = std::function<void(LogLevel, const std::string& subsystem, const std::string& message)>;

// Replaces the sink; an empty function restores the default. Returns the previous sink.
LogSink setLogSink(LogSink sink);

// Messages below this level are dropped (default: Info).
void setLogLevel(LogLevel minimum);
// Lowers the level to Debug when the environment variable `variable` is "debug" (the runtime
// passes the application's).
void setLogLevelFromVariable(const char* variable);

}  // namespace engine
