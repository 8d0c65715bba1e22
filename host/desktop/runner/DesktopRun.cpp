// The desktop run: options, the desktop host as the device bridge, then the application in a window or
// headless.
#include "desktop/runner/DesktopRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/LunadexApplication.h"
#include "app/RunSettings.h"
#include "app/TitleScene.h"
#include "bridge/BridgeBackend.h"
#include "desktop/AdsSettingDialog.h"
#include "desktop/DataFolders.h"
#include "desktop/DesktopHost.h"
#include "desktop/Environment.h"
#include "desktop/WindowPlacementFile.h"
#include "desktop/runner/AutomationScript.h"
#include "desktop/runner/CommandLine.h"
#include "desktop/runner/ResourceLocator.h"
#include "desktop/runner/RuntimeDriver.h"
#include "desktop/runner/ScriptPlayer.h"
#include "desktop/runner/StoreDump.h"
#include "engine/app/Director.h"
#include "engine/app/TerminationSignals.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Window.h"
#include "engine/store/SettingsStore.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int usageError(const std::string& message) {
    std::fprintf(stderr, "lunadex: %s\nTry 'lunadex --help'.\n", message.c_str());
    return kExitUsage;
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string executableDirectory(const std::string& argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) exe = std::filesystem::absolute(argv0, error);
    return exe.parent_path().string();
}

// --dump-store: every key of the store in the writable directory. The store is opened for reading only:
// nothing is created where there is none, and a damaged store is left as it is.
int dumpStore() {
    const std::string path = engine::FileUtils::writablePath() + "settings.sqlite";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return 0;
    std::string reason;
    const std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openReadOnly(path, &reason);
    if (!store) {
        std::fprintf(stderr, "lunadex: cannot read the settings store '%s' (%s)\n", path.c_str(),
                     reason.c_str());
        return kExitFailed;
    }
    std::fputs(StoreDump::format(store->entries()).c_str(), stdout);
    return 0;
}

// A problem that ends a windowed run: said on standard error and, as a person who started the program
// from a menu sees no terminal, in a message box.
int windowedFailure(const std::string& message) {
    std::fprintf(stderr, "lunadex: %s\n", message.c_str());
    (void)engine::MessageBox::show("Lunadex cannot start", message, {"Quit"});
    return kExitFailed;
}

// Where the window's placement is kept between windowed runs.
std::string windowPlacementPath() { return engine::FileUtils::writablePath() + host::kWindowPlacementFile; }

// No X11 or Wayland display to open a window on, and no video driver asked for by name: SDL would only
// find its offscreen driver and run an unseen window until killed.
bool noDisplayNamed() {
    const host::Environment environment = host::processEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (host::nonEmptyVariable(environment, name)) return false;
    }
    return true;
}

// A window of `scale` x the design size must fit the screen's usable area; the message says why not.
std::string windowScaleProblem(float scale) {
    const std::optional<engine::Size> usable = engine::Window::usableScreenSize();
    if (!usable) return "";
    const engine::Size design = LunadexApplication::kDesignSize;
    const double w = design.width * scale, h = design.height * scale;
    if (w <= usable->width && h <= usable->height) return "";
    const double fitting = std::min(usable->width / design.width, usable->height / design.height);
    char message[256];
    std::snprintf(message, sizeof message,
                  "option '--window-scale' %g makes a %.0f x %.0f window, larger than the screen's usable "
                  "%.0f x %.0f; use %.2f or less, or leave it out to fit the screen",
                  scale, w, h, usable->width, usable->height, std::floor(fitting * 100) / 100);
    return message;
}

// The XDG data and cache folders, with the data of earlier versions moved there once.
std::string useDesktopFolders() {
    const std::optional<host::DataFolders> folders = host::desktopDataFolders(host::processEnvironment());
    if (!folders) return "";
    host::moveEarlierData(*folders);
    engine::FileUtils::setWritablePath(folders->data);
    engine::FileUtils::setCachePath(folders->cache);
    return folders->data;
}

}  // namespace

int runDesktop(const std::vector<std::string>& args, const DesktopRunPaths& paths) {
    const engine::ApplicationInfo info = LunadexApplication::info();
    engine::FileUtils::setApplicationName(info.organisation, info.name);
    const CommandLine commandLine = CommandLine::parse(args, variable("LUNADEX_POLICY_URL"));
    if (!commandLine.error.empty()) return usageError(commandLine.error);
    const CommandLineOptions& options = commandLine.options;
    // The desktop host's ads settings screen, run as a child so that the window keeps drawing.
    if (options.adsSettingDialog) return host::runAdsSettingDialog(*options.adsSettingDialog);
    if (options.version) {
        std::printf("lunadex %s\n", LUNADEX_VERSION);
        return 0;
    }
    if (options.help) {
        const std::optional<host::DataFolders> folders = host::desktopDataFolders(host::processEnvironment());
        std::fputs(CommandLine::usage(folders ? folders->data : "$XDG_DATA_HOME/lunadex").c_str(), stdout);
        return 0;
    }

    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        if (error || !std::filesystem::is_directory(options.dataDir, error)) {
            return usageError("cannot use '" + options.dataDir + "' as the data directory" +
                              (error ? " (" + error.message() + ")" : ""));
        }
        // Absolute, so that files handed to the host (captures to share) name the same place from anywhere.
        engine::FileUtils::setWritablePath(std::filesystem::absolute(options.dataDir, error).string());
    } else {
        useDesktopFolders();
    }
    if (options.dumpStore) return dumpStore();

    AutomationScript script;
    if (!options.scriptPath.empty()) {
        script = AutomationScript::load(options.scriptPath, LunadexApplication::kDesignSize);
        if (!script.error.empty()) return usageError(script.error);
    }

    // Said before anything starts, so that it is the one line of such a run.
    if (!options.headless && (noDisplayNamed() || !engine::Window::hasDisplay())) {
        std::fprintf(stderr,
                     "lunadex: cannot open a display (no X11 or Wayland display; --headless runs "
                     "without one)\n");
        return kExitFailed;
    }
    if (!options.headless && options.windowScale > 0) {
        if (const std::string problem = windowScaleProblem(options.windowScale); !problem.empty()) {
            return usageError(problem);
        }
    }

    const ResourceLocation resources = ResourceLocator::locate(
        variable("LUNADEX_RESOURCES"), executableDirectory(paths.program), paths.installedResources);
    if (!resources.error.empty()) {
        if (!options.headless)
            (void)engine::MessageBox::show("Lunadex cannot start", resources.error, {"Quit"});
        return usageError(resources.error);
    }
    std::vector<std::string> searchPaths;
    if (resources.directory) {
        searchPaths.push_back(*resources.directory);
    } else {
        std::string searched;
        for (const std::string& place : resources.searched) searched += "\n  " + place;
        const std::string message =
            "no resource directory found; pictures, fonts and sounds are missing. Looked in:" + searched +
            "\nBuild the 'resources' target or set LUNADEX_RESOURCES to the resource directory.";
        // A window without its pictures would only show black: say why instead.
        if (!options.headless) return windowedFailure(message);
        std::fprintf(stderr, "lunadex: %s\n", message.c_str());
    }
    engine::FileUtils::setSearchPaths(searchPaths);

    // Once per run: a new sequence each start unless a seed makes the run repeatable.
    const uint64_t seed = options.seed ? *options.seed : engine::Random::entropySeed();
    engine::Random::seed(seed);

    host::DesktopHostOptions hostOptions;
    hostOptions.endApplication = [] { engine::Director::instance().end(); };
    auto desktopHost = std::make_unique<host::DesktopHost>(std::move(hostOptions));
    if (options.country) desktopHost->setCountryCode(*options.country);
    BridgeBackend::install(std::move(desktopHost));

    RunSettings settings;
    settings.policyUrl = options.policyUrl;
    LunadexApplication application(std::move(settings));
    engine::RuntimeOptions run;
    run.scale = options.windowScale;
    run.searchPaths = searchPaths;
    run.handleTerminationSignals = true;
    if (options.exitAtTitle) run.endOnceShown = TitleScene::kPlayButtonName;
    if (!options.headless) run.placement = host::loadWindowPlacement(windowPlacementPath());
    if (options.headless) {
        // Virtual time has no sound to keep pace with; skip the device unless a driver is asked for.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        run.mode = engine::RunMode::Headless;
        run.frameSeconds = LunadexApplication::kFrameSeconds;
        run.drawInterval = options.drawInterval;
        // A request's answer comes at the same virtual time on a loaded machine and an idle one.
        run.paceNetworkToRealTime = true;
    }
    RuntimeDriver driver(application, run);
    if (!driver.isReady()) {
        std::fprintf(stderr, options.headless
                                 ? "lunadex: cannot start headless (no offscreen video driver?)\n"
                                 : "lunadex: cannot open a window (try --headless)\n");
        return engine::TerminationSignals::received() ? 128 + engine::TerminationSignals::received()
                                                      : kExitFailed;
    }

    engine::logf(engine::LogLevel::Debug, "RANDOM", "seed %llu", static_cast<unsigned long long>(seed));

    ScriptPlayer player(driver, options.seconds);
    player.play(script.commands);
    // A headless script run ends with its script unless a time is given; a window stays until it is closed.
    if (options.seconds || !options.headless || options.scriptPath.empty()) player.runOn();
    if (!options.headless) {
        if (const std::optional<engine::WindowPlacement> placement = driver.windowPlacement())
            host::saveWindowPlacement(windowPlacementPath(), *placement);
    }

    int exitCode = player.getFailures() > 0 ? kExitFailed : 0;
    if (!options.screenshotPath.empty() && !driver.saveScreenshot(options.screenshotPath)) {
        std::fprintf(stderr, "lunadex: cannot write the screenshot '%s'\n", options.screenshotPath.c_str());
        exitCode = kExitFailed;
    }
    if (!options.dumpTreePath.empty() && !driver.saveTree(options.dumpTreePath)) {
        std::fprintf(stderr, "lunadex: cannot write the node tree '%s'\n", options.dumpTreePath.c_str());
        exitCode = kExitFailed;
    }
    // Ended by SIGINT / SIGTERM: the conventional 128 + signal, after the same clean stop.
    if (const int signal = engine::TerminationSignals::received()) return 128 + signal;
    return exitCode;
}
