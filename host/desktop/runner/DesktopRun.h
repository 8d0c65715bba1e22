// The whole desktop run of the application behind the lunadex binary's main: options, the desktop host as
// the device bridge, then the application in a window or headless.
#pragma once

#include <string>
#include <vector>

struct DesktopRunPaths {
    // The binary's own path (argv[0]); its folder is searched for resources.
    std::string program;
    // The resource folder of an installed tree (<prefix>/share/lunadex/resources); empty: none.
    std::string installedResources;
};

// `args` are the arguments after the program name. Returns the process's exit code.
int runDesktop(const std::vector<std::string>& args, const DesktopRunPaths& paths);
