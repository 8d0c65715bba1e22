// Start-up as a user meets it, in real time on a window: the phases from process start to the title, the
// peak resident memory against the decoded textures, the idle title's CPU; and the item-sheet preload
// against a bare parallel decode of the same files. Each measure runs in a process of its own:
//   bench_startup_bench            all of them, each in a child process
//   bench_startup_bench --launch   phases, memory and idle CPU of one launch
//   bench_startup_bench --bare     peak memory of a bare SDL process with a window and one frame
//   bench_startup_bench --decode   preload against bare decodes, alternating runs
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/LunadexApplication.h"
#include "app/RunSettings.h"
#include "app/TitleScene.h"
#include "catalogue/LoadImage.h"
#include "engine/app/Director.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Resident now, in MiB.
double rssMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// Milliseconds from the process's start (as the kernel counts it) to now.
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // Field 22 (starttime) is the 20th after the command name.
    for (int i = 0; i < 20; ++i) fields >> field;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return (uptime - startSeconds) * 1000.0;
}

// Connections to it are refused at once: the consent flow ends without waiting for a server.
std::string closedPortUrl() { return "http://127.0.0.1:9/v3/privacyPolicy/"; }

engine::RuntimeOptions realTimeOptions(const std::string& writable) {
    engine::RuntimeOptions options;
    options.mode = engine::RunMode::RealTime;
    options.scale = 0.5f;
    options.writablePath = writable;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    return options;
}

std::string freshDirectory() {
    char pattern[] = "/tmp/lunadex-startup-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) + "/" : std::string("/tmp/");
}

TitleScene* runningTitle() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<TitleScene*>(scene->getChildren()[0].get());
}

int launch() {
    const double libraries = msSinceProcessStart();
    const Clock::time_point mainStart = Clock::now();
    double windowAt = 0, waitedMs = 0, consentAnsweredAt = 0;
    engine::setLogSink([&](engine::LogLevel, const std::string& subsystem, const std::string& message) {
        if (subsystem == "WINDOW" && windowAt == 0) windowAt = msSince(mainStart);
        if (subsystem == "HTTP" && consentAnsweredAt == 0) consentAnsweredAt = msSince(mainStart);
        if (subsystem == "SPRITE" && message.find("after waiting") != std::string::npos) {
            waitedMs = std::stod(message.substr(message.find("after waiting") + 14));
        }
    });
    RunSettings settings;
    settings.policyUrl = closedPortUrl();
    LunadexApplication application(std::move(settings));
    const std::string writable = freshDirectory();
    std::unique_ptr<engine::Runtime> runtime =
        engine::Runtime::start(&application, application.getInfo(), realTimeOptions(writable));
    if (!runtime) {
        std::fprintf(stderr, "startup: the engine did not start\n");
        return 1;
    }
    const double launched = msSince(mainStart);
    const double rssLaunched = rssMiB();
    const double texturesLaunched = engine::TextureCache::instance().decodedBytes() / 1048576.0;
    double rssPreloaded = 0, peakPreloaded = 0;
    double preloadDone = LoadImage::isPreloadDone() ? launched : 0;
    double handOverStart = 0;
    TitleScene* title = nullptr;
    while (msSince(mainStart) < 20000) {
        const Clock::time_point frameStart = Clock::now();
        const bool splashOn = (title = runningTitle()) && title->getPlayBtn() == nullptr;
        runtime->frame();
        if (preloadDone == 0 && LoadImage::isPreloadDone()) {
            preloadDone = msSince(mainStart);
            rssPreloaded = rssMiB();
            peakPreloaded = peakRssMiB();
        }
        title = runningTitle();
        if (title && title->getPlayBtn()) {
            if (splashOn)
                handOverStart = std::chrono::duration<double, std::milli>(frameStart - mainStart).count();
            break;
        }
    }
    const double titleAt = msSince(mainStart);
    if (!title || !title->getPlayBtn()) {
        std::fprintf(stderr, "startup: no title within 20 s\n");
        return 1;
    }
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    const int titleCalls = engine::Director::instance().getLastFrameStats().drawCalls;
    const double rss = peakRssMiB();
    const double textures = engine::TextureCache::instance().decodedBytes() / 1048576.0;

    // The title idles: frames run at their interval, drawing only what changes.
    const uint64_t presentedBefore = device.presentedFrames();
    const double cpuBefore = cpuSeconds();
    const Clock::time_point idleStart = Clock::now();
    int idleFrames = 0;
    while (msSince(idleStart) < 3000) {
        runtime->frame();
        ++idleFrames;
    }
    const double idleCpu = (cpuSeconds() - cpuBefore) / (msSince(idleStart) / 1000.0) * 100.0;
    const uint64_t idleDrawn = device.presentedFrames() - presentedBefore;

    std::printf("start-up phases, real time on a %s window (ms from process start)\n",
                device.driverName().c_str());
    std::printf("  libraries (process start to main)        %8.1f\n", libraries);
    std::printf("  services, store and window                %8.1f\n", libraries + windowAt);
    std::printf("  application launched (title + splash up)  %8.1f\n", libraries + launched);
    std::printf("  item sheets preloaded (under the splash)  %8.1f   (%.1f ms after launch)\n",
                libraries + preloadDone, preloadDone - launched);
    std::printf("  consent request answered (refused port)   %8.1f\n", libraries + consentAnsweredAt);
    std::printf(
        "  splash hands over                         %8.1f   (main thread waited %.1f ms for sheets)\n",
        libraries + handOverStart, waitedMs);
    std::printf("  title shown                               %8.1f   (splash timers: 1500 ms after launch)\n",
                libraries + titleAt);
    std::printf("  title frame: %d draw calls\n", titleCalls);
    std::printf("memory: peak RSS %.1f MiB, textures in the cache %.1f MiB\n", rss, textures);
    std::printf(
        "  resident at launch %.1f MiB (textures %.1f MiB); when preloaded %.1f MiB (peak so far %.1f); at "
        "the title %.1f MiB\n",
        rssLaunched, texturesLaunched, rssPreloaded, peakPreloaded, rssMiB());
    std::printf("idle title: %.1f %% of a core over 3 s, %llu of %d frames drawn\n", idleCpu,
                static_cast<unsigned long long>(idleDrawn), idleFrames);
    runtime.reset();
    engine::setLogSink({});
    return 0;
}

// The floor of memory: SDL with a window and its renderer, one frame drawn.
int bare() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 621, 1104, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("bare SDL process with a window: peak RSS %.1f MiB\n", peakRssMiB());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

std::vector<std::string> sheetLists() {
    std::vector<std::string> lists;
    LoadImage::loadImages([&lists](const std::string& file) { lists.push_back(file); });
    return lists;
}

// The textures of the sheets: each list's name with ".png", as the generated sheets name them.
std::vector<std::string> sheetPictures(const std::vector<std::string>& lists) {
    std::vector<std::string> pictures;
    for (const std::string& list : lists) {
        const std::string full = engine::FileUtils::fullPathForFilename(list);
        pictures.push_back(full.substr(0, full.size() - 6) + ".png");
    }
    return pictures;
}

// SDL_image on `threads` threads, each taking the next file; the surfaces are freed as they come.
double bareDecodeMs(const std::vector<std::string>& files, int threads) {
    std::atomic<size_t> next{0};
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < files.size(); i = next++) SDL_FreeSurface(IMG_Load(files[i].c_str()));
        });
    }
    for (std::thread& worker : pool) worker.join();
    return msSince(start);
}

// The engine's preload of the same sheets in a headless engine: from the call to the last registration,
// frames stepped meanwhile (each uploads what was decoded).
double preloadMs(const std::vector<std::string>& lists) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    cache.removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    const Clock::time_point start = Clock::now();
    cache.preloadSpriteFramesWithFiles(lists);
    while (cache.isPreloading()) engine::Director::instance().step(1.0f / 60.0f);
    return msSince(start);
}

// The main thread's part alone: the sheets decoded beforehand, then made into textures one after another.
double uploadOnlyMs(const std::vector<std::string>& files) {
    std::vector<engine::Image> images;
    for (const std::string& file : files) {
        if (std::optional<engine::Image> image = engine::Image::load(file))
            images.push_back(std::move(*image));
    }
    std::vector<engine::RefPtr<engine::Texture>> textures;
    const Clock::time_point start = Clock::now();
    for (engine::Image& image : images)
        textures.push_back(engine::Texture::createFromImage(std::move(image)));
    const double ms = msSince(start);
    textures.clear();
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int decode() {
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    engine::Harness harness(options);
    if (!harness.isReady()) return 1;
    const std::vector<std::string> lists = sheetLists();
    const std::vector<std::string> pictures = sheetPictures(lists);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int workers = std::max(1, cores - 1);
    IMG_Init(IMG_INIT_PNG);
    // Warm the file cache, then alternate the three so that drifts of the machine hit them alike.
    bareDecodeMs(pictures, workers);
    std::vector<double> parallel, single, preload, upload;
    for (int run = 0; run < 5; ++run) {
        parallel.push_back(bareDecodeMs(pictures, workers));
        preload.push_back(preloadMs(lists));
        if (run < 2) single.push_back(bareDecodeMs(pictures, 1));
        if (run < 3) upload.push_back(uploadOnlyMs(pictures));
    }
    const double decoded = engine::TextureCache::instance().decodedBytes() / 1048576.0;
    std::printf("item sheets: %zu files, %.1f MiB decoded, %d cores\n", pictures.size(), decoded, cores);
    std::printf("  bare decode, 1 thread                  %8.1f ms\n", median(single));
    std::printf("  bare decode, %2d threads                %8.1f ms (median of 5)\n", workers,
                median(parallel));
    std::printf("  upload alone, main thread              %8.1f ms (median of 3)\n", median(upload));
    std::printf(
        "  preload (decode + upload + register)   %8.1f ms (median of 5) = %.2f x the parallel decode\n",
        median(preload), median(preload) / median(parallel));
    // The main thread's uploads cannot overlap each other: where they take longer than the parallel
    // decode, they and not the decode are what the preload can at best come down to.
    const double floor = std::max(median(parallel), median(upload));
    std::printf("  preload against the longer of decode and upload alone: %.2f x\n", median(preload) / floor);
    return 0;
}

// Runs this program again with `mode`, so that each measure has a process (and a memory peak) of its own.
int child(const char* self, const char* mode) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--launch") return launch();
    if (mode == "--bare") return bare();
    if (mode == "--decode") return decode();
    if (!mode.empty()) {
        std::fprintf(stderr, "usage: %s [--launch | --bare | --decode]\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (const char* each : {"--launch", "--bare", "--decode"}) failed |= child("/proc/self/exe", each);
    return failed;
}
