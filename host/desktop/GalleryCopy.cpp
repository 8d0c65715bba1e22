// Exclusive-create copy of a picture into the gallery folder.
#include "desktop/GalleryCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace host {
namespace {

// Copies a picture into the gallery folder under a time-stamped name that no file has yet.
// copyIntoGallery reads the whole source into memory first, so an unreadable picture creates
// neither folder nor file. It then tries one name after another, up to this limit, until an
// exclusive create succeeds. From there the new file belongs to this call, which removes it again
// if writing or closing fails.
constexpr int kMaxNamesPerSecond = 1000;

// An empty file gives an empty string, which is copied like any other; nothing means that the file
// could not be opened or that reading broke off.
std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return contents;
}

// Local time, to the second: 12:00:05 on 31 January 2026 gives "20260131_120005". The same stamp
// can return when clocks are set back, and the numbered names cover that too.
std::string timeStamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

bool writeAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        // One write may take only part of the data. If 4096 of 10000 bytes go out, the next round
        // starts at offset 4096 with 5904 left.
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            // Interrupted before any byte was written, so the same part is tried again. On other
            // errors errno is left for the caller to report.
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> copyIntoGallery(const std::string& source, const std::string& folder,
                                           std::time_t now) {
    const std::optional<std::string> contents = readWhole(source);
    if (!contents) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot read the picture '%s' (%s)", source.c_str(),
                     std::strerror(errno));
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot create the folder '%s' (%s)",
                     folder.c_str(), error.message().c_str());
        return std::nullopt;
    }

    const std::string stem = folder + "/Lunadex_" + timeStamp(now);
    for (int n = 1; n <= kMaxNamesPerSecond; ++n) {
        // The first name has no number, so the tries run from "Lunadex_20260131_120005.png"
        // through "..._2.png" to "..._1000.png".
        const std::string path = n == 1 ? stem + ".png" : stem + "_" + std::to_string(n) + ".png";
        // O_EXCL makes the test and the creation one step, so two processes saving in the same
        // second cannot get the same file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; an error such as a missing permission would come
        // back for each name.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot create '%s' (%s)", path.c_str(),
                         std::strerror(errno));
            return std::nullopt;
        }
        const bool written = writeAll(fd, *contents);
        // errno is read before close, which may change it.
        int failure = written ? 0 : errno;
        // Some file systems report a failed write only at close, so that counts as a failure too.
        // After a failed write, its error is the one kept.
        if (::close(fd) != 0 && written) failure = errno;
        if (failure == 0) return path;
        ::unlink(path.c_str());
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot write '%s' (%s)", path.c_str(),
                     std::strerror(failure));
        return std::nullopt;
    }
    engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot save '%s': %d pictures of this second exist",
                 source.c_str(), kMaxNamesPerSecond);
    return std::nullopt;
}

}  // namespace host
