// Analytics events on the desktop: one JSON object a line in a file.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace host {

// {"time":"2026-01-31T12:00:00Z","category":...,"action":...,"label":...}
// without the line break; nothing when a text is not valid UTF-8.
std::optional<std::string> analyticsLine(const std::string& category, const std::string& action,
                                         const std::string& label, std::time_t now);

// Appends the event's line and a line break to `file` (created if needed) in
// one write. False, with a log line, when the event was not recorded.
bool appendAnalyticsEvent(const std::string& file, const std::string& category, const std::string& action,
                          const std::string& label, std::time_t now);

}  // namespace host
