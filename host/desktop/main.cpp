// The lunadex binary: the desktop run over the runner, the desktop host and the application libraries.
#include <string>
#include <vector>

#include "desktop/runner/DesktopRun.h"

#ifndef LUNADEX_INSTALLED_RESOURCES
#define LUNADEX_INSTALLED_RESOURCES ""
#endif

int main(int argc, char** argv) {
    return runDesktop(std::vector<std::string>(argv + 1, argv + argc),
                      {argv[0], LUNADEX_INSTALLED_RESOURCES});
}
