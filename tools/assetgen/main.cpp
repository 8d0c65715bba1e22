// The resource generator: assetgen <output folder> [-j N]
// Generates every resource into a fresh folder beside the output, then swaps it into place, so
// an interrupted or failed run never leaves a partial tree under the output name.
// assetgen --preview <folder> writes pictures of assembled characters instead, for looking at the art.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "JobRunner.h"
#include "Jobs.h"
#include "character/Preview.h"

namespace fs = std::filesystem;

namespace {

// Reads the command line, then either writes previews and stops, or runs every job family into a
// tree named with ".partial" and renames it to the output name. Exactly one of the two paths must
// be set, and that choice selects the mode. The existing output is left alone until the run report
// comes back without failures. The exit status is 0 for success, 1 for a failed run and 2 for
// wrong usage.
struct Options {
    fs::path output;
    fs::path preview;
    int threads = 0;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch and is refused, as is a
        // second output folder. Both "-j 4" and "-j4" are accepted.
        if (arg == "--preview" && i + 1 < argc) {
            options.preview = argv[++i];
        } else if (arg == "-j" && i + 1 < argc) {
            options.threads = std::atoi(argv[++i]);
        } else if (arg.rfind("-j", 0) == 0 && arg.size() > 2) {
            options.threads = std::atoi(arg.c_str() + 2);
        } else if (!arg.empty() && arg[0] != '-' && options.output.empty()) {
            options.output = arg;
        } else {
            return false;
        }
    }
    // atoi gives 0 for text that is not a number, so such a value, a negative one and a missing
    // option all lead to the hardware's thread count. The library may report that count as 0,
    // hence the floor of 1.
    if (options.threads <= 0)
        options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // True only when one path is set and the other is not, so giving both or neither is refused.
    return options.output.empty() != options.preview.empty();
}

bool removeTree(const fs::path& path) {
    std::error_code ec;
    // Removing a path that does not exist is no error, so a first run passes here too.
    fs::remove_all(path, ec);
    if (ec) std::fprintf(stderr, "assetgen: cannot remove '%s' (%s)\n", path.c_str(), ec.message().c_str());
    return !ec;
}

// Replaces `output` by `fresh`; the old tree is removed only once the new one is in place.
bool swapInto(const fs::path& fresh, const fs::path& output) {
    fs::path old = output;
    // Appends to the name instead of adding a folder: "art" becomes "art.old" beside it, so the
    // renames need not cross file systems.
    old += ".old";
    // A tree left over from an earlier run has to go first, since a folder cannot be renamed onto
    // one that is not empty.
    if (!removeTree(old)) return false;
    std::error_code ec;
    if (fs::exists(output)) {
        fs::rename(output, old, ec);
        if (ec) {
            std::fprintf(stderr, "assetgen: cannot move '%s' aside (%s)\n", output.c_str(),
                         ec.message().c_str());
            return false;
        }
    }
    fs::rename(fresh, output, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot move '%s' into place (%s)\n", fresh.c_str(),
                     ec.message().c_str());
        return false;
    }
    // The new tree is already in place here, so false means only that the old one could not be
    // removed.
    return removeTree(old);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: assetgen <output folder> [-j N] | assetgen --preview <folder>\n");
        return 2;
    }
    if (!options.preview.empty()) {
        try {
            assetgen::character::writePreviews(options.preview);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: preview: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    const fs::path output = fs::absolute(options.output).lexically_normal();
    fs::path fresh = output;
    fresh += ".partial";
    // Files left by an interrupted run would otherwise be mixed into the new tree.
    if (!removeTree(fresh)) return 1;
    std::error_code ec;
    fs::create_directories(fresh, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create '%s' (%s)\n", fresh.c_str(), ec.message().c_str());
        return 1;
    }

    const std::vector<assetgen::JobFamily> families = {
        {"character", assetgen::characterJobs()},   {"sticker", assetgen::stickerJobs()},
        {"background", assetgen::backgroundJobs()}, {"interface", assetgen::interfaceJobs()},
        {"sound", assetgen::soundJobs()},           {"font", assetgen::fontJobs()},
    };
    const auto start = std::chrono::steady_clock::now();
    const assetgen::RunReport report = assetgen::runJobs(families, fresh, options.threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The timings are printed before the failures are looked at, so a failed run shows its table
    // as well.
    for (const assetgen::FamilyTiming& f : report.families) {
        std::printf("assetgen: %-10s %4zu jobs  %7.2f s busy  %7.2f s wall%s\n", f.name.c_str(), f.jobs,
                    f.busySeconds, f.wallSeconds, f.failed > 0 ? "  FAILED" : "");
    }
    std::printf("assetgen: %.2f s with %d threads\n", seconds, options.threads);
    if (!report.failures.empty()) {
        for (const std::string& failure : report.failures)
            std::fprintf(stderr, "assetgen: %s\n", failure.c_str());
        // The result is not needed, because the status is 1 either way and the previous output has
        // not been touched.
        removeTree(fresh);
        return 1;
    }
    return swapInto(fresh, output) ? 0 : 1;
}
