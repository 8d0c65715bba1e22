// Opening the settings store, with the recovery from an unusable file, and the shared instance.
#include "engine/store/SettingsStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "SqliteSettingsStore.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Opens a settings store and falls back in steps: the file itself, then a fresh file once an
// unusable one has been renamed, then a store in memory. One process-wide slot keeps the shared
// store together with its path; openShared fills it, shared fills it on first use and closeShared
// empties it. A reference taken from the slot ends with the store behind it, on a close or on a
// switch to another path. Transaction pairs each begin with a single commit call.
constexpr const char* kTag = "STORE";

// The link itself is examined, so a dangling link counts as existing, and so does a path whose
// status cannot be read.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::string asideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;
    std::string name = base;
    // Two moves within one second share a stamp: if base and base-2 are taken, the result is
    // base-3, so an earlier copy is not overwritten.
    for (int n = 2; exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames the file and its WAL companions; a stale WAL next to a fresh
// database would otherwise be replayed into it. Returns the new name of the
// main file, or empty when it could not be renamed.
std::string moveAside(const std::string& path, std::string* error) {
    std::string aside = asideName(path);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    // The main file goes first; if it stays, its companions stay with it.
    if (code) {
        *error = code.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix, code);
    }
    return aside;
}

// Which of the files SQLite keeps beside a store were there before an open.
struct Companions {
    bool wal = false;
    bool shm = false;
};

Companions companionsOf(const std::string& path) { return {exists(path + "-wal"), exists(path + "-shm")}; }

// An open that failed may leave an empty WAL and its index behind (a read-only
// directory lets it create nothing, a full disk lets it create them empty):
// those it created, and that no other connection has written to, go again.
void removeCreatedCompanions(const std::string& path, const Companions& before) {
    std::error_code error;
    if (before.wal || !exists(path + "-wal")) return;
    if (std::filesystem::file_size(path + "-wal", error) != 0 || error) return;
    std::filesystem::remove(path + "-wal", error);
    if (!before.shm) std::filesystem::remove(path + "-shm", error);
}

void salvage(SqliteSettingsStore& fresh, const std::string& damaged) {
    const int keys = fresh.salvageFrom(damaged);
    logf(keys > 0 ? LogLevel::Warning : LogLevel::Error, kTag,
         "%d keys read from '%s' are kept in the fresh store", keys, damaged.c_str());
}

std::unique_ptr<SettingsStore> openInMemory() {
    return std::move(SqliteSettingsStore::tryOpen(":memory:").store);
}

struct Shared {
    std::unique_ptr<SettingsStore> store;
    std::string path;
};

// Built on the first call; a store still open at exit is closed by the static's destructor.
Shared& sharedSlot() {
    static Shared instance;
    return instance;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
    const Companions before = companionsOf(path);
    auto first = SqliteSettingsStore::tryOpen(path);
    if (first.store) return std::move(first.store);

    using Failure = SqliteSettingsStore::Failure;
    if ((first.failure == Failure::Unusable || first.failure == Failure::Foreign) && exists(path)) {
        std::string error;
        const std::string aside = moveAside(path, &error);
        if (!aside.empty()) {
            logf(LogLevel::Error, kTag, "'%s' is unusable (%s); moved aside to '%s', starting a fresh store",
                 path.c_str(), first.reason.c_str(), aside.c_str());
            auto fresh = SqliteSettingsStore::tryOpen(path);
            if (fresh.store) {
                // A damaged store of ours still holds keys worth keeping; another application's holds none.
                if (first.failure == Failure::Unusable) salvage(*fresh.store, aside);
                return std::move(fresh.store);
            }
            first.reason = fresh.reason;
        } else {
            first.reason += "; cannot move it aside: " + error;
        }
    }
    removeCreatedCompanions(path, before);
    if (exists(path) && first.failure != Failure::Unusable && first.failure != Failure::Foreign) {
        auto copy = SqliteSettingsStore::openCopyInMemory(path);
        if (copy.store) {
            logf(LogLevel::Error, kTag,
                 "cannot write to '%s' (%s); its values are read into memory and changes are kept for this "
                 "run "
                 "only",
                 path.c_str(), first.reason.c_str());
            return std::move(copy.store);
        }
    }
    logf(LogLevel::Error, kTag, "cannot open '%s' (%s); settings are kept in memory for this run only",
         path.c_str(), first.reason.c_str());
    return openInMemory();
}

// Never renames or falls back: a failure gives null and fills reason, which is left untouched on
// success.
std::unique_ptr<SettingsStore> SettingsStore::openReadOnly(const std::string& path, std::string* reason) {
    auto result = SqliteSettingsStore::tryOpen(path, SqliteSettingsStore::OpenMode::ReadOnly);
    if (!result.store) *reason = result.reason;
    return std::move(result.store);
}

SettingsStore& SettingsStore::openShared(const std::string& path) {
    Shared& slot = sharedSlot();
    if (!slot.store || slot.path != path) {
        // The old connection must close before the new one opens; assignment alone would open
        // first and close afterwards.
        slot.store.reset();
        slot.store = open(path);
        slot.path = path;
    }
    return *slot.store;
}

void SettingsStore::closeShared() {
    Shared& slot = sharedSlot();
    if (slot.store) slot.store->flush();
    slot.store.reset();
    slot.path.clear();
}

// Returns whatever store is open, whichever path it has; after closeShared it opens the default
// file, not the previous one.
SettingsStore& SettingsStore::shared() {
    Shared& slot = sharedSlot();
    if (!slot.store) return openShared(FileUtils::writablePath() + "settings.sqlite");
    return *slot.store;
}

SettingsStore::Transaction::Transaction(SettingsStore& store)
    : store_(store), outermost_(store_.beginTransaction()) {}

SettingsStore::Transaction::~Transaction() { (void)end(); }

// Commits once and remembers the outcome, so the destructor after an explicit end() does nothing
// and a repeated call returns the first answer.
bool SettingsStore::Transaction::end() {
    if (!ended_) {
        ended_ = true;
        committed_ = store_.commitTransaction();
    }
    return committed_;
}

}  // namespace engine
