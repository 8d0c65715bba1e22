// Copying a captured picture into a gallery folder under a name that is never reused.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace host {

// Copies the file `source` into `folder` (created if needed) as
// "Lunadex_YYYYMMDD_HHMMSS.png" after the local time `now`, or with "_2",
// "_3", ... before ".png" when that name is taken. An existing file is never
// overwritten: the name is claimed atomically before anything is written.
// Returns the new file's path; nothing (with a log line) on failure, leaving
// no partial file behind.
std::optional<std::string> copyIntoGallery(const std::string& source, const std::string& folder,
                                           std::time_t now);

}  // namespace host
