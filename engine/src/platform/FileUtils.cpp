// File utilities: resource lookup through the search paths, atomic writes, SDL's preference directory.
#include "engine/platform/FileUtils.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Finds resources through an ordered list of search paths, reads and writes whole files, and works
// out the writable and cache directories. The settings live in one State under one mutex, which is
// not recursive, so a method must release it before calling another that locks it. Both
// directories are prepared on first use: the setters only clear a ready flag, and the next
// writablePath() or cachePath() creates the directory and removes temporary files that interrupted
// calls of writeFile() left there.
constexpr const char* kTag = "FILES";

struct State {
    std::mutex mutex;
    // Searched from front to back, so earlier directories win.
    std::vector<std::string> searchPaths;
    std::string writableOverride;  // empty: SDL's preference path
    std::string writablePath;      // the directory in use, once looked up
    // Cleared whenever a setting changes the directory, which makes the next writablePath() look
    // it up again.
    bool writableReady = false;    // the directory was looked up and created
    std::string organisation;      // the application's, for the preference path
    std::string application;
    std::string cachePath;  // empty: the writable directory
    bool cacheReady = false;
};

State& state() {
    static State instance;
    return instance;
}

// The error_code overload returns false for a missing or unreachable path where the other would
// throw.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/') return directory + name;
    return directory + '/' + name;
}

// An empty string would become "/", the root directory, so the setters test for empty before they
// call this.
std::string withTrailingSlash(std::string directory) {
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory;
}

// "<name>.tmp-<pid>-<n>", the temporary name of writeFile(); the pid, or 0.
long temporaryWriterPid(const std::string& name) {
    // For "save.dat.tmp-4321-7" the rest after the mark is "4321-7", the dash is at 4 and the
    // result is 4321. The last mark counts, since the target's own name may contain one.
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos) return 0;
    const std::string rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return 0;
    if (rest.find_first_not_of("0123456789-") != std::string::npos ||
        rest.find('-', dash + 1) != std::string::npos)
        return 0;
    // At most nine digits, so the value fits a 32-bit long and std::stol() cannot throw for range.
    if (dash > 9) return 0;
    return std::stol(rest.substr(0, dash));
}

// A process killed during writeFile() leaves its temporary file behind. Those of
// processes that no longer run (or of an earlier process with this one's id, as this
// one has written nothing here yet) are removed; a running writer's are left alone.
void removeLeftoverTemporaries(const std::string& directory) {
    // Errors end the scan quietly, as the clean-up is optional. Only the directory itself is
    // scanned, not its subdirectories.
    std::error_code error;
    int removed = 0;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const long pid = temporaryWriterPid(name);
        // Ids of 0 and below must not reach kill(), where they address process groups instead of
        // one process.
        if (pid <= 0 || !it->is_regular_file(error)) continue;
        // Signal 0 sends nothing and only asks whether the process exists. EPERM means that it
        // does but belongs to another user, so its file stays too.
        const bool writerRuns =
            pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (writerRuns) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) {
        logf(LogLevel::Info, kTag, "removed %d temporary file%s left in '%s' by an interrupted write",
             removed, removed == 1 ? "" : "s", directory.c_str());
    }
}

// Called with the state's mutex held.
std::string defaultWritablePath() {
    if (state().application.empty()) {
        logf(LogLevel::Error, kTag,
             "no application name for the per-user data directory; using the working directory");
        return "./";
    }
    // SDL creates the directory and returns a string that the caller must release with SDL_free(),
    // hence the copy before the release.
    char* prefPath = SDL_GetPrefPath(state().organisation.c_str(), state().application.c_str());
    if (!prefPath) {
        logf(LogLevel::Error, kTag, "no per-user data directory (%s); using the working directory",
             SDL_GetError());
        return "./";
    }
    std::string path = withTrailingSlash(prefPath);
    SDL_free(prefPath);
    return path;
}

// write() may take only part of the data: if it accepts 4096 of 10000 bytes, the loop goes on with
// the remaining 5904. A call interrupted by a signal is repeated. Empty contents succeed without a
// write, which leaves an empty file.
bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().searchPaths = std::move(paths);
}

// The new directory is searched last, so it cannot hide a file that an earlier one provides.
void FileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().searchPaths.push_back(path);
}

const std::vector<std::string>& FileUtils::searchPaths() { return state().searchPaths; }

// An absolute path skips the search. With the paths "patch" and "base", the name "ui/a.png" gives
// "patch/ui/a.png" if that file exists and otherwise tries "base/ui/a.png". The working directory
// is used only while the list is empty. An empty result means that no regular file was found.
std::string FileUtils::fullPathForFilename(const std::string& name) {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    std::lock_guard<std::mutex> lock(state().mutex);
    if (state().searchPaths.empty()) return isRegularFile(name) ? name : std::string();
    for (const std::string& directory : state().searchPaths) {
        std::string candidate = joinPath(directory, name);
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& pathOrName) {
    return !fullPathForFilename(pathOrName).empty();
}

// An empty file gives an empty string; nullopt means that the file was not found or could not be
// read, and only the second case is logged.
std::optional<std::string> FileUtils::readFile(const std::string& pathOrName) {
    const std::string path = fullPathForFilename(pathOrName);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string contents;
    if (in) contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        logf(LogLevel::Error, kTag, "cannot read '%s' (%s)", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return contents;
}

// The path is used as given, without the search paths, and its directory must already exist. On
// failure the target keeps its old contents.
bool FileUtils::writeFile(const std::string& path, const std::string& contents) {
    // A unique temporary name beside the target: rename() is atomic only
    // within one file system, and two writers must not share a temporary.
    static std::atomic<unsigned> counter{0};
    // The pid separates processes and the counter separates calls within one, as in
    // "save.dat.tmp-4321-0". temporaryWriterPid() reads this format back, so the two must change
    // together.
    const std::string temporary =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logf(LogLevel::Error, kTag, "cannot write '%s' (%s)", path.c_str(), std::strerror(errno));
        return false;
    }
    // fsync before the rename, so that after a crash the name points at
    // either the old contents or the complete new ones.
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    // close() may overwrite errno, so the reason of a failed write or fsync is saved first.
    const int savedErrno = errno;
    ::close(fd);
    // A failed write skips the rename, so incomplete contents never replace the target.
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // After a successful write the failure is the rename's and errno still holds it; otherwise
        // the saved value applies.
        const int error = written ? errno : savedErrno;
        ::unlink(temporary.c_str());
        logf(LogLevel::Error, kTag, "cannot write '%s' (%s)", path.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

namespace {

// A directory that already exists is no error for create_directories(). Both callers hold the
// state's mutex.
void prepareDirectory(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        logf(LogLevel::Error, kTag, "cannot create '%s' (%s)", directory.c_str(), error.message().c_str());
    } else {
        removeLeftoverTemporaries(directory);
    }
}

}  // namespace

std::string FileUtils::writablePath() {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (state().writableReady) return state().writablePath;
    state().writablePath =
        state().writableOverride.empty() ? defaultWritablePath() : state().writableOverride;
    prepareDirectory(state().writablePath);
    // Set even if the directory could not be created, so the failure is logged once and not at
    // every call.
    state().writableReady = true;
    return state().writablePath;
}

void FileUtils::setApplicationName(const std::string& organisation, const std::string& application) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Setting the same names again keeps the ready flag and so avoids another lookup and clean-up.
    if (state().organisation == organisation && state().application == application) return;
    state().organisation = organisation;
    state().application = application;
    // With an override in use the names do not affect the directory. If the override is removed
    // later, setWritablePath() clears the flag itself.
    if (state().writableOverride.empty()) state().writableReady = false;
}

// An empty directory removes the override and returns to the per-user default.
void FileUtils::setWritablePath(const std::string& directory) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().writableOverride = directory.empty() ? std::string() : withTrailingSlash(directory);
    state().writableReady = false;
}

std::string FileUtils::cachePath() {
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (!state().cachePath.empty()) {
            if (!state().cacheReady) prepareDirectory(state().cachePath);
            state().cacheReady = true;
            return state().cachePath;
        }
    }
    // Called after the inner block has released the mutex, because writablePath() locks it again
    // and would otherwise deadlock.
    return writablePath();
}

// An empty directory makes cachePath() fall back to the writable directory.
void FileUtils::setCachePath(const std::string& directory) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().cachePath = directory.empty() ? std::string() : withTrailingSlash(directory);
    state().cacheReady = false;
}

}  // namespace engine
