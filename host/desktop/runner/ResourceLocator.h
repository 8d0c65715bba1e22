// Finds the resource tree wherever the binary is started from.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ResourceLocation {
    // The resource directory found, if any.
    std::optional<std::string> directory;
    // Every place looked at, in order (for the message when none is found).
    std::vector<std::string> searched;
    // Set when an explicit choice (LUNADEX_RESOURCES) is not a directory.
    std::string error;
};

struct ResourceLocator {
    // In order: `overrideDirectory` (LUNADEX_RESOURCES: it must be a
    // directory); "resources" beside the executable (the build tree);
    // "../share/lunadex/resources" from the executable (an installed tree
    // moved as a whole); `installedDirectory` (where the build installs it).
    static ResourceLocation locate(const std::optional<std::string>& overrideDirectory,
                                   const std::string& executableDirectory,
                                   const std::string& installedDirectory);
};
