// Analytics events on the desktop: one JSON object a line in a file.
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>

namespace host {

// {"time":"2026-01-31T12:00:00Z","category":...,"action":...,"label":...}
// without the line break; nothing when a text is not valid UTF-8.
std::optional<std::string> analyticsLine(const std::string& category, const std::string& action,
                                         const std::string& label, std::time_t now);

// The size past which the log starts afresh: the full file becomes "<file>.1"
// (replacing an older one), so the two together stay near twice this.
constexpr size_t kAnalyticsLogBytes = size_t{1} << 20;

// Appends the event's line and a line break to `file` (created if needed) in
// one write, after moving a file of `rotateAtBytes` or more aside. False, with
// a log line, when the event was not recorded.
bool appendAnalyticsEvent(const std::string& file, const std::string& category, const std::string& action,
                          const std::string& label, std::time_t now,
                          size_t rotateAtBytes = kAnalyticsLogBytes);

}  // namespace host
