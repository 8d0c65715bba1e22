// The resource directory: the first existing candidate.
#include "desktop/runner/ResourceLocator.h"

#include <filesystem>
#include <system_error>

namespace {

// The error code form returns false for a missing or unreadable path instead of throwing.
bool isDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

ResourceLocation ResourceLocator::locate(const std::optional<std::string>& overrideDirectory,
                                         const std::string& executableDirectory,
                                         const std::string& installedDirectory) {
    ResourceLocation location;
    // An override decides alone: a wrong one sets the error and returns without trying the other
    // places.
    if (overrideDirectory) {
        location.searched.push_back(*overrideDirectory);
        if (isDirectory(*overrideDirectory)) {
            location.directory = *overrideDirectory;
        } else {
            location.error = "LUNADEX_RESOURCES is '" + *overrideDirectory + "', which is not a directory";
        }
        return location;
    }
    const std::filesystem::path beside(executableDirectory);
    // Normalizing works on the text only: "/opt/bin" gives "/opt/share/lunadex/resources". An
    // empty candidate is skipped and not listed as searched.
    for (const std::string& candidate :
         {(beside / "resources").string(),
          (beside / ".." / "share" / "lunadex" / "resources").lexically_normal().string(),
          installedDirectory}) {
        if (candidate.empty()) continue;
        location.searched.push_back(candidate);
        if (isDirectory(candidate)) {
            location.directory = candidate;
            return location;
        }
    }
    // Nothing was found: the directory and the error are both empty, so callers must test the
    // directory too.
    return location;
}
