// The XDG data and cache folders of the desktop, and the one-time move of the data of earlier versions.
#include "desktop/DataFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace host {
namespace {

// Works out the data, cache and earlier folders from the environment, and moves an existing store
// from the earlier folder into the new one. desktopDataFolders only builds paths; moveEarlierData
// takes its result and does the disk work. The presence of this store file decides whether a move
// happens: it must be in the earlier folder and not in the new one. Because the store is moved
// last, a run that stops before its turn still meets that condition, and the next call takes up
// the remaining entries.
constexpr const char* kStoreFile = "settings.sqlite";

// The variable when it is an absolute path, else `home` + `fallback`.
std::optional<std::string> baseDirectory(const Environment& environment, const char* variable,
                                         const char* fallback) {
    // A relative value such as "data" fails the '/' test and falls through to HOME. The empty case
    // is already gone, so front() has a character to read.
    const std::optional<std::string> value = nonEmptyVariable(environment, variable);
    if (value && value->front() == '/') return *value;
    const std::optional<std::string> home = nonEmptyVariable(environment, "HOME");
    if (!home) return std::nullopt;
    return *home + fallback;
}

// The link itself is examined, not its target, so a dangling link counts as present. So does a
// path that cannot be examined, for example for lack of permission: only a definite "not found"
// gives false.
bool isPresent(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Renames `from` to `to`, or copies and removes it when they are on different file systems.
bool moveEntry(const std::filesystem::path& from, const std::filesystem::path& to, std::string* why) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return true;
    // Copying helps only when the two folders are on different file systems. Any other error is
    // handed back through `why`, with the source left where it is.
    if (error != std::errc::cross_device_link) {
        *why = error.message();
        return false;
    }
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    // The reason is taken first because remove_all reuses `error`. Removing `to` clears only a
    // partial copy, as the caller has checked that nothing was there before.
    if (error) {
        *why = error.message();
        std::filesystem::remove_all(to, error);
        return false;
    }
    // The copy is complete by now, so the move counts as done even if the source cannot be
    // removed.
    std::filesystem::remove_all(from, error);
    return true;
}

}  // namespace

std::optional<DataFolders> desktopDataFolders(const Environment& environment) {
    const std::optional<std::string> data = baseDirectory(environment, "XDG_DATA_HOME", "/.local/share");
    const std::optional<std::string> cache = baseDirectory(environment, "XDG_CACHE_HOME", "/.cache");
    // Each base falls back to HOME by itself, but both are needed: with XDG_DATA_HOME=/d and
    // neither XDG_CACHE_HOME nor HOME set, the result is nothing although the data folder is
    // known.
    if (!data || !cache) return std::nullopt;
    // Earlier versions took XDG_DATA_HOME as it was, even empty.
    const std::optional<std::string> rawData = environment("XDG_DATA_HOME");
    // The default for an unset variable: with HOME=/home/u the earlier folder is
    // /home/u/.local/share/Lunadex/Lunadex. A relative value, which `data` ignores, is still used
    // here.
    std::string earlierBase = *data;
    if (rawData) earlierBase = *rawData;
    return DataFolders{*data + "/lunadex", *cache + "/lunadex", earlierBase + "/Lunadex/Lunadex"};
}

bool moveEarlierData(const DataFolders& folders) {
    const std::filesystem::path earlier(folders.earlier), data(folders.data);
    if (!isPresent(earlier / kStoreFile) || isPresent(data / kStoreFile)) return false;
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error) {
        engine::logf(engine::LogLevel::Error, "HOST", "cannot create '%s' (%s); the data stays in '%s'",
                     folders.data.c_str(), error.message().c_str(), folders.earlier.c_str());
        return false;
    }
    // The store's journal files first, so that the store never arrives without them.
    bool movedStore = false;
    int kept = 0;
    // The names are gathered before anything moves, since changing a folder while iterating over
    // it may skip or repeat entries.
    std::filesystem::directory_iterator entries(earlier, error);
    std::vector<std::filesystem::path> names;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        names.push_back(entries->path().filename());
    }
    // False sorts before true, so the store comes after every other name and the rest are in name
    // order. Plain name order would put "settings.sqlite" ahead of "settings.sqlite-wal".
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return (a == kStoreFile) < (b == kStoreFile) || ((a == kStoreFile) == (b == kStoreFile) && a < b);
    });
    for (const std::filesystem::path& name : names) {
        std::string why;
        // A rename would silently replace an existing file, so an entry whose name is taken stays
        // in the earlier folder and is counted as kept.
        if (isPresent(data / name)) {
            why = "already there";
        } else if (moveEntry(earlier / name, data / name, &why)) {
            movedStore = movedStore || name == kStoreFile;
            continue;
        }
        ++kept;
        engine::logf(engine::LogLevel::Warning, "HOST", "kept '%s' in '%s' (%s)", name.c_str(),
                     folders.earlier.c_str(), why.c_str());
    }
    // remove deletes a folder only when it is empty, and a failure just lands in `error`, so other
    // content beside the earlier folder survives.
    if (kept == 0) {
        std::filesystem::remove(earlier, error);
        std::filesystem::remove(earlier.parent_path(), error);  // only when empty
    }
    if (movedStore) {
        engine::logf(engine::LogLevel::Info, "HOST", "moved the data of earlier versions from '%s' to '%s'",
                     folders.earlier.c_str(), folders.data.c_str());
    }
    return movedStore;
}

}  // namespace host
