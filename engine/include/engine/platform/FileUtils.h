// Resource search paths, whole-file reads and writes, and the writable directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Directories searched in order for a relative resource name. With none
    // set, a relative name is taken relative to the working directory.
    // Safe to read from worker threads while nobody changes the paths.
    static void setSearchPaths(std::vector<std::string> paths);
    static void addSearchPath(const std::string& path);
    static const std::vector<std::string>& searchPaths();

    // Full path of a resource name: an absolute path that exists is kept, a
    // relative one is looked up in the search paths. Empty when not found.
    static std::string fullPathForFilename(const std::string& name);
    static bool isFileExist(const std::string& pathOrName);

    // Whole-file access by full path or resource name; empty when the file is
    // missing (not logged: the caller knows what the file was for) or unreadable (logged).
    static std::optional<std::string> readFile(const std::string& pathOrName);
    // Writes through a temporary file and a rename, so a crash never leaves half a file.
    // `path` is a full path; its directory must exist. Failures are logged.
    [[nodiscard]] static bool writeFile(const std::string& path, const std::string& contents);

    // The per-user writable directory, ending in '/': SDL's preference path
    // for the application named by setApplicationName, unless overridden
    // (tests, a data directory option). Created if needed.
    static std::string writablePath();
    // The names of the per-user directory (the runtime gives the application's).
    static void setApplicationName(const std::string& organisation, const std::string& application);
    // Overrides the writable directory; an empty string restores SDL's preference path.
    static void setWritablePath(const std::string& directory);

    // The per-user directory for files that can be fetched again (a downloaded
    // text), ending in '/': the writable directory unless set. Created if needed.
    static std::string cachePath();
    // Sets the cache directory; an empty string makes it the writable directory again.
    static void setCachePath(const std::string& directory);

    // Both directories are cleared of the temporary files of writes that a
    // killed process left behind, when each is first used.
};

}  // namespace engine
