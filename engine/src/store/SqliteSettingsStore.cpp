// SQLite settings store: every value is bound as a parameter, never spliced into SQL.
#include "SqliteSettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "STORE";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Version of the stored layout, kept in the file's user_version so that a
// later layout can tell which files it has to migrate. 0 is a file written
// before versions were recorded, which has the same layout as version 1.
constexpr int kSchemaVersion = 1;

// Failures that say the file itself is bad, as opposed to the moment (a lock,
// a full disk, no file descriptors left, a permission) being bad. Only the
// first kind justifies moving the file aside.
bool meansUnusableFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int typeCode(SettingsStore::ValueType type) { return static_cast<int>(type); }

bool typeFromCode(int code, SettingsStore::ValueType* type) {
    if (code < typeCode(SettingsStore::ValueType::Bool) ||
        code > typeCode(SettingsStore::ValueType::String)) {
        return false;
    }
    *type = static_cast<SettingsStore::ValueType>(code);
    return true;
}

std::string floatText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// Runs a pragma that answers with one text row and returns that text.
bool pragmaText(sqlite3* db, const char* sql, std::string* answer, int* code) {
    sqlite3_stmt* statement = nullptr;
    *code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (*code != SQLITE_OK) return false;
    *code = sqlite3_step(statement);
    const bool gotRow = *code == SQLITE_ROW;
    if (gotRow) {
        *answer = columnText(statement, 0);
        *code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return gotRow;
}

}  // namespace

void SqliteSettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

// A corrupt page may also be a read that failed for a moment; the file is
// only called corrupt when a full check of it agrees.
bool integrityCheckFails(sqlite3* db) {
    std::string answer;
    int code = SQLITE_OK;
    if (!pragmaText(db, "PRAGMA quick_check", &answer, &code)) return meansUnusableFile(code);
    return answer != "ok";
}

}  // namespace

SqliteSettingsStore::OpenResult SqliteSettingsStore::tryOpen(const std::string& path, OpenMode mode) {
    OpenResult result;
    sqlite3* db = nullptr;
    const bool readOnly = mode == OpenMode::ReadOnly;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Each step classifies the failure by its own result code, never by the
    // connection's last error, which a later statement may have overwritten.
    const auto fail = [&](int failedCode, const std::string& reason, bool unusable) {
        result.failure = unusable ? Failure::Unusable : Failure::Unavailable;
        result.reason = reason.empty() ? sqlite3_errstr(failedCode) : reason;
        sqlite3_close(db);
        return std::move(result);
    };
    const auto failStep = [&](int failedCode) {
        const std::string reason = sqlite3_errmsg(db);
        bool unusable = (failedCode & 0xff) == SQLITE_NOTADB;
        if ((failedCode & 0xff) == SQLITE_CORRUPT) unusable = integrityCheckFails(db);
        return fail(failedCode, reason, unusable);
    };
    if (code != SQLITE_OK) return fail(code, db ? sqlite3_errmsg(db) : "", false);
    sqlite3_extended_result_codes(db, 1);
    // Another instance may be writing; wait for it briefly rather than fail.
    sqlite3_busy_timeout(db, 1000);

    std::string answer;
    if (!readOnly && !pragmaText(db, "PRAGMA journal_mode=WAL", &answer, &code)) return failStep(code);
    if (!pragmaText(db, "PRAGMA quick_check", &answer, &code)) return failStep(code);
    if (answer != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + answer, true);
    int version = 0;
    if (!pragmaText(db, "PRAGMA user_version", &answer, &code)) return failStep(code);
    std::from_chars(answer.data(), answer.data() + answer.size(), version);
    if (version > kSchemaVersion) {
        // A later version of the application wrote it; its keys are still read as they are.
        logf(LogLevel::Warning, kTag, "'%s' has layout version %d, newer than %d", path.c_str(), version,
             kSchemaVersion);
    }
    if (!readOnly) {
        // In WAL mode NORMAL keeps every commit across a process crash; only a
        // power loss can take back the last commits, never corrupt the file.
        code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failStep(code);
        code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failStep(code);
        if (version < kSchemaVersion) {
            const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
            code = sqlite3_exec(db, setVersion.c_str(), nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) return failStep(code);
        }
    }

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, path));
    std::string reason;
    code = store->prepareAll(&reason);
    if (code != SQLITE_OK) {
        // A statement on the store's own table that does not compile means a
        // table of another shape (or a damaged schema): the file is not ours to use.
        const int primary = code & 0xff;
        const bool unusable = primary == SQLITE_ERROR || primary == SQLITE_NOTADB ||
                              (primary == SQLITE_CORRUPT && integrityCheckFails(db));
        // The store owns the connection now: let it close it.
        store.reset();
        result.failure = unusable ? Failure::Unusable : Failure::Unavailable;
        result.reason = reason;
        return result;
    }
    result.store = std::move(store);
    return result;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (transactionDepth_ > 0) {
        logf(LogLevel::Error, kTag, "'%s' closed inside a transaction; its writes are rolled back",
             path_.c_str());
    }
    select_.reset();
    upsert_.reset();
    delete_.reset();
    list_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    // Closing the last connection checkpoints the WAL into the database file.
    sqlite3_close(db_);
}

SqliteSettingsStore::Statement SqliteSettingsStore::prepare(const char* sql, int* firstFailure,
                                                            std::string* reason) const {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK && *firstFailure == SQLITE_OK) {
        *firstFailure = code;
        *reason = sqlite3_errmsg(db_);
    }
    return Statement(statement);
}

int SqliteSettingsStore::prepareAll(std::string* reason) {
    int failure = SQLITE_OK;
    select_ = prepare("SELECT type, value FROM settings WHERE key = ?1", &failure, reason);
    upsert_ = prepare(
        "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
        &failure, reason);
    delete_ = prepare("DELETE FROM settings WHERE key = ?1", &failure, reason);
    list_ = prepare("SELECT key, type, value FROM settings ORDER BY key", &failure, reason);
    begin_ = prepare("BEGIN IMMEDIATE", &failure, reason);
    commit_ = prepare("COMMIT", &failure, reason);
    rollback_ = prepare("ROLLBACK", &failure, reason);
    return failure;
}

bool SqliteSettingsStore::findValue(const std::string& key, ValueType type) const {
    sqlite3_stmt* statement = select_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return sqlite3_column_int(statement, 0) == typeCode(type);
    if (code != SQLITE_DONE) {
        logf(LogLevel::Error, kTag, "cannot read '%s' from '%s' (%s)", key.c_str(), path_.c_str(),
             sqlite3_errmsg(db_));
    }
    return false;
}

bool SqliteSettingsStore::getBool(const std::string& key, bool defaultValue) const {
    bool value = defaultValue;
    if (findValue(key, ValueType::Bool) && sqlite3_column_type(select_.get(), 1) == SQLITE_INTEGER) {
        value = sqlite3_column_int64(select_.get(), 1) != 0;
    }
    sqlite3_reset(select_.get());
    return value;
}

int SqliteSettingsStore::getInteger(const std::string& key, int defaultValue) const {
    int value = defaultValue;
    if (findValue(key, ValueType::Integer) && sqlite3_column_type(select_.get(), 1) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(select_.get(), 1);
        if (stored >= INT_MIN && stored <= INT_MAX) value = static_cast<int>(stored);
    }
    sqlite3_reset(select_.get());
    return value;
}

float SqliteSettingsStore::getFloat(const std::string& key, float defaultValue) const {
    float value = defaultValue;
    if (findValue(key, ValueType::Float) && sqlite3_column_type(select_.get(), 1) == SQLITE_FLOAT) {
        value = static_cast<float>(sqlite3_column_double(select_.get(), 1));
    }
    sqlite3_reset(select_.get());
    return value;
}

std::string SqliteSettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    std::string value = defaultValue;
    if (findValue(key, ValueType::String) && sqlite3_column_type(select_.get(), 1) == SQLITE_TEXT) {
        value = columnText(select_.get(), 1);
    }
    sqlite3_reset(select_.get());
    return value;
}

bool SqliteSettingsStore::contains(const std::string& key) const {
    sqlite3_stmt* statement = select_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    return found;
}

bool SqliteSettingsStore::beginUpsert(const std::string& key, ValueType type) {
    ++writeCount_;
    // Once a write of this transaction failed, SQLite may already have rolled
    // it back; a further write would then commit on its own and split the record.
    if (transactionDepth_ > 0 && transactionFailed_) return false;
    sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_.get(), 2, typeCode(type));
    return true;
}

void SqliteSettingsStore::runWrite(sqlite3_stmt* statement, const std::string& key) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) return;
    if (transactionDepth_ == 0) {
        logf(LogLevel::Error, kTag, "cannot write '%s' to '%s' (%s)", key.c_str(), path_.c_str(),
             sqlite3_errstr(code));
        return;
    }
    logf(LogLevel::Error, kTag, "cannot write '%s' to '%s' (%s); the whole transaction is dropped",
         key.c_str(), path_.c_str(), sqlite3_errstr(code));
    transactionFailed_ = true;
}

void SqliteSettingsStore::setBool(const std::string& key, bool value) {
    if (!beginUpsert(key, ValueType::Bool)) return;
    sqlite3_bind_int(upsert_.get(), 3, value ? 1 : 0);
    runWrite(upsert_.get(), key);
}

void SqliteSettingsStore::setInteger(const std::string& key, int value) {
    if (!beginUpsert(key, ValueType::Integer)) return;
    sqlite3_bind_int(upsert_.get(), 3, value);
    runWrite(upsert_.get(), key);
}

void SqliteSettingsStore::setFloat(const std::string& key, float value) {
    if (!beginUpsert(key, ValueType::Float)) return;
    sqlite3_bind_double(upsert_.get(), 3, value);
    runWrite(upsert_.get(), key);
}

void SqliteSettingsStore::setString(const std::string& key, const std::string& value) {
    if (!beginUpsert(key, ValueType::String)) return;
    sqlite3_bind_text(upsert_.get(), 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    runWrite(upsert_.get(), key);
}

void SqliteSettingsStore::remove(const std::string& key) {
    ++writeCount_;
    if (transactionDepth_ > 0 && transactionFailed_) return;
    sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    runWrite(delete_.get(), key);
}

void SqliteSettingsStore::flush() {
    // Inside a transaction nothing is committed yet; the scope's end writes it.
    if (transactionDepth_ > 0) return;
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        logf(LogLevel::Error, kTag, "cannot flush '%s' (%s)", path_.c_str(), sqlite3_errmsg(db_));
    }
}

std::vector<SettingsStore::Entry> SqliteSettingsStore::entries() const {
    std::vector<Entry> result;
    sqlite3_stmt* statement = list_.get();
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Entry entry;
        // Rows of an unknown type can only come from editing the file by hand: skip them.
        if (!typeFromCode(sqlite3_column_int(statement, 1), &entry.type)) continue;
        entry.key = columnText(statement, 0);
        switch (entry.type) {
            case ValueType::Bool:
                entry.value = sqlite3_column_int64(statement, 2) != 0 ? "true" : "false";
                break;
            case ValueType::Integer:
                entry.value = std::to_string(sqlite3_column_int64(statement, 2));
                break;
            case ValueType::Float:
                entry.value = floatText(sqlite3_column_double(statement, 2));
                break;
            case ValueType::String:
                entry.value = columnText(statement, 2);
                break;
        }
        result.push_back(std::move(entry));
    }
    if (code != SQLITE_DONE) {
        logf(LogLevel::Error, kTag, "cannot list '%s' (%s)", path_.c_str(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    return result;
}

bool SqliteSettingsStore::runControl(sqlite3_stmt* statement, const char* what) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE) return true;
    logf(LogLevel::Error, kTag, "cannot %s a transaction on '%s' (%s); its writes are dropped", what,
         path_.c_str(), sqlite3_errstr(code));
    return false;
}

bool SqliteSettingsStore::beginTransaction() {
    if (transactionDepth_++ > 0) return false;
    transactionFailed_ = !runControl(begin_.get(), "begin");
    return true;
}

bool SqliteSettingsStore::commitTransaction() {
    if (transactionDepth_ == 0) return false;
    // An inner scope commits nothing itself; it reports whether the record can still commit.
    if (--transactionDepth_ > 0) return !transactionFailed_;
    const bool open = sqlite3_get_autocommit(db_) == 0;
    const bool failed = transactionFailed_;
    transactionFailed_ = false;
    if (!failed && open && runControl(commit_.get(), "commit")) return true;
    // The failure was logged where it happened. SQLite rolls some failures
    // back by itself; roll back only what is still open.
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    return false;
}

}  // namespace engine
