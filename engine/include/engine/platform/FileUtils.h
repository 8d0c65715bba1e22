// Resource search paths, whole-file reads and writes, and the writable directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Directories searched in order for a relative resource name.
    static void setSearchPaths(std::vector<std::string> paths);
    static void addSearchPath(const std::string& path);
    static const std::vector<std::string>& searchPaths();

    // Full path of a resource name: an absolute path that exists is kept, a
    // relative one is looked up in the search paths. Empty when not found.
    static std::string fullPathForFilename(const std::string& name);
    static bool isFileExist(const std::string& pathOrName);

    // Whole-file access by full path or resource name.
    static std::optional<std::string> readFile(const std::string& pathOrName);
    // Writes through a temporary file and a rename, so a crash never leaves half a file.
    [[nodiscard]] static bool writeFile(const std::string& path, const std::string& contents);

    // The per-user writable directory, ending in '/': SDL's preference path
    // for the application, unless overridden (tests, --data-dir). Created if needed.
    static std::string writablePath();
    static void setWritablePath(const std::string& directory);
};

}  // namespace engine
