// SQLite settings store: every value is bound as a parameter, never spliced into SQL.
#include "SqliteSettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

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

// Files up to this size get the full integrity check at every open (a few
// milliseconds); larger ones only after an unclean shutdown, quick_check otherwise.
constexpr std::uintmax_t kFullCheckBytes = std::uintmax_t{4} * 1024 * 1024;

// A key no one writes: the probe of whether the file takes writes inserts it and takes it back.
constexpr const char* kProbeKey = "\x01write-probe";

// Failures that say the file itself is bad, as opposed to the moment (a lock,
// a full disk, no file descriptors left, a permission) being bad. Only the
// first kind justifies moving the file aside.
bool meansUnusableFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Failures of a write that trying again never mends: the file or its directory
// is read-only, or something in the file (a trigger, a constraint that is not
// ours) aborts the write. A full disk, a lock or an I/O error may pass.
bool meansWritesRefused(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CONSTRAINT || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

std::uintmax_t fileSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A URI naming `path` for SQLite, with the characters a URI reserves escaped.
std::string fileUri(const std::string& path, const std::string& query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Reading a store without touching its directory: a file without a WAL beside it
// holds every commit (its last connection closed cleanly), so it is read as
// immutable, which takes no lock and creates no -wal or -shm file. With a WAL,
// its commits are read through the files already there.
std::string readOnlyUri(const std::string& path) {
    return fileUri(path, fileExists(path + "-wal") ? "mode=ro" : "mode=ro&immutable=1");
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
    const bool inMemory = path == ":memory:";
    // A WAL left beside the file means its last run did not close it: check it whole then.
    const bool fullCheck = !inMemory && (fileSize(path) <= kFullCheckBytes || fileExists(path + "-wal"));
    const std::string name = readOnly ? readOnlyUri(path) : path;
    const int flags =
        readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // Each step classifies the failure by its own result code, never by the
    // connection's last error, which a later statement may have overwritten.
    const auto failAs = [&](Failure failure, int failedCode, const std::string& reason) {
        result.failure = failure;
        result.reason = reason.empty() ? sqlite3_errstr(failedCode) : reason;
        sqlite3_close(db);
        return std::move(result);
    };
    const auto fail = [&](int failedCode, const std::string& reason, bool unusable) {
        return failAs(unusable ? Failure::Unusable : Failure::Unavailable, failedCode, reason);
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
    const char* check = fullCheck ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    if (!pragmaText(db, check, &answer, &code)) return failStep(code);
    if (answer != "ok") return fail(SQLITE_CORRUPT, std::string(check + 7) + ": " + answer, true);
    int version = 0;
    if (!pragmaText(db, "PRAGMA user_version", &answer, &code)) return failStep(code);
    std::from_chars(answer.data(), answer.data() + answer.size(), version);
    if (version > kSchemaVersion) {
        // A later version of the application wrote it; its keys are still read as they are.
        logf(LogLevel::Warning, kTag, "'%s' has layout version %d, newer than %d", path.c_str(), version,
             kSchemaVersion);
    }
    if (!readOnly && pragmaText(db,
                                "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND "
                                "name <> 'settings' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' LIMIT 1",
                                &answer, &code)) {
        return failAs(Failure::Foreign, SQLITE_ERROR,
                      "it holds a table '" + answer + "' of another application");
    }
    if (code != SQLITE_OK && code != SQLITE_DONE) return failStep(code);
    // Only now that the file is known to be a store of ours may anything be written to it.
    if (!readOnly && !pragmaText(db, "PRAGMA journal_mode=WAL", &answer, &code)) return failStep(code);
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

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, path, readOnly));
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
    if (!readOnly && !inMemory) {
        code = store->probeWrite();
        if (meansWritesRefused(code)) {
            result.failure = Failure::Unwritable;
            result.reason = sqlite3_errmsg(store->db_);
            return result;
        }
    }
    result.store = std::move(store);
    return result;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::openCopyInMemory(const std::string& path) {
    OpenResult result = tryOpen(":memory:");
    if (!result.store) return result;
    sqlite3* db = result.store->db_;
    sqlite3_stmt* attach = nullptr;
    const std::string uri = readOnlyUri(path);
    int code = sqlite3_prepare_v2(db, "ATTACH ?1 AS source", -1, &attach, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_bind_text(attach, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
        code = sqlite3_step(attach);
        code = code == SQLITE_DONE ? SQLITE_OK : code;
    }
    sqlite3_finalize(attach);
    if (code == SQLITE_OK) {
        code = sqlite3_exec(
            db, "INSERT INTO settings (key, type, value) SELECT key, type, value FROM source.settings",
            nullptr, nullptr, nullptr);
    }
    const std::string reason = sqlite3_errmsg(db);
    sqlite3_exec(db, "DETACH source", nullptr, nullptr, nullptr);
    result.store->path_ = path + " (a copy in memory)";
    if (code != SQLITE_OK) {
        result.store.reset();
        result.failure = Failure::Unavailable;
        result.reason = reason;
    }
    return result;
}

int SqliteSettingsStore::probeWrite() {
    int code = sqlite3_exec(db_, "SAVEPOINT probe", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return code;
    sqlite3_bind_text(upsert_.get(), 1, kProbeKey, -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert_.get(), 2, typeCode(ValueType::Bool));
    sqlite3_bind_int(upsert_.get(), 3, 1);
    code = sqlite3_step(upsert_.get());
    sqlite3_reset(upsert_.get());
    sqlite3_clear_bindings(upsert_.get());
    sqlite3_exec(db_, "ROLLBACK TO probe; RELEASE probe", nullptr, nullptr, nullptr);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SqliteSettingsStore::copyRows(sqlite3* source, const char* sql) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(source, sql, -1, &rows, nullptr) != SQLITE_OK) {
        sqlite3_finalize(rows);
        return 0;
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                       &insert, nullptr);
    int copied = 0;
    while (insert && sqlite3_step(rows) == SQLITE_ROW) {
        ValueType type;
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT ||
            !typeFromCode(sqlite3_column_int(rows, 1), &type)) {
            continue;
        }
        for (int column = 0; column < 3; ++column)
            sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows, column));
        if (sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(db_) > 0) ++copied;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(rows);
    return copied;
}

int SqliteSettingsStore::salvageFrom(const std::string& path) {
    sqlite3* source = nullptr;
    // Immutable: the damaged file is only read, and nothing is created beside it.
    const std::string uri = fileUri(path, "mode=ro&immutable=1");
    if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        return 0;
    }
    Transaction transaction(*this);
    // A scan stops at the first page it cannot read; the keys beyond it may still
    // be reached from the other end.
    int copied = copyRows(source, "SELECT key, type, value FROM settings ORDER BY key");
    copied += copyRows(source, "SELECT key, type, value FROM settings ORDER BY key DESC");
    sqlite3_close(source);
    // The leaves that no path from the root reaches any more (a cut file loses
    // interior pages first) still hold their rows.
    copied += copyPageRows(readRowsFromPages(path));
    return transaction.end() ? copied : 0;
}

int SqliteSettingsStore::copyPageRows(const std::vector<SalvagedRow>& rows) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        sqlite3_finalize(insert);
        return 0;
    }
    int copied = 0;
    for (const SalvagedRow& row : rows) {
        ValueType type;
        if (row.type < 0 || row.type > INT_MAX || !typeFromCode(static_cast<int>(row.type), &type)) continue;
        sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, row.type);
        switch (row.kind) {
            case SalvagedRow::Kind::Null:
                sqlite3_bind_null(insert, 3);
                break;
            case SalvagedRow::Kind::Integer:
                sqlite3_bind_int64(insert, 3, row.integer);
                break;
            case SalvagedRow::Kind::Float:
                sqlite3_bind_double(insert, 3, row.real);
                break;
            case SalvagedRow::Kind::Text:
                sqlite3_bind_text(insert, 3, row.bytes.data(), static_cast<int>(row.bytes.size()),
                                  SQLITE_STATIC);
                break;
            case SalvagedRow::Kind::Blob:
                sqlite3_bind_blob(insert, 3, row.bytes.data(), static_cast<int>(row.bytes.size()),
                                  SQLITE_STATIC);
                break;
        }
        if (sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(db_) > 0) ++copied;
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    return copied;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly) {}

bool SqliteSettingsStore::keepsChanges() const {
    // An in-memory database has no file name.
    const char* file = sqlite3_db_filename(db_, "main");
    return !readOnly_ && !refusesWrites_ && file != nullptr && *file != '\0';
}

void SqliteSettingsStore::noteWriteFailure(int code) {
    if (refusesWrites_ || readOnly_ || !meansWritesRefused(code)) return;
    refusesWrites_ = true;
    logf(LogLevel::Error, kTag, "'%s' refuses every write (%s); changes are not written to it any more",
         path_.c_str(), sqlite3_errstr(code));
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (transactionDepth_ > 0) {
        logf(LogLevel::Error, kTag, "'%s' closed inside a transaction; its writes are rolled back",
             path_.c_str());
    }
    select_.reset();
    upsert_.reset();
    delete_.reset();
    list_.reset();
    range_.reset();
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
    range_ = prepare("SELECT key FROM settings WHERE key >= ?1 AND (?2 IS NULL OR key < ?2) ORDER BY key",
                     &failure, reason);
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
    if (refusesWrites_) {
        transactionFailed_ = transactionDepth_ > 0;
        return false;
    }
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
    } else {
        logf(LogLevel::Error, kTag, "cannot write '%s' to '%s' (%s); the whole transaction is dropped",
             key.c_str(), path_.c_str(), sqlite3_errstr(code));
        transactionFailed_ = true;
    }
    noteWriteFailure(code);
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
    if (refusesWrites_) {
        transactionFailed_ = transactionDepth_ > 0;
        return;
    }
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

std::vector<std::string> SqliteSettingsStore::keysWithPrefix(const std::string& prefix) const {
    // Keys compare bytewise: those with the prefix lie below the prefix with its
    // last byte that can grow grown by one (none when every byte is 0xFF).
    std::string end = prefix;
    while (!end.empty() && static_cast<unsigned char>(end.back()) == 0xFF) end.pop_back();
    if (!end.empty()) end.back() = static_cast<char>(static_cast<unsigned char>(end.back()) + 1);
    sqlite3_stmt* statement = range_.get();
    // Bound as blobs would not compare with text keys; text compares bytewise too.
    sqlite3_bind_text(statement, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
    if (end.empty()) {
        sqlite3_bind_null(statement, 2);
    } else {
        sqlite3_bind_text(statement, 2, end.data(), static_cast<int>(end.size()), SQLITE_STATIC);
    }
    std::vector<std::string> keys;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) keys.push_back(columnText(statement, 0));
    if (code != SQLITE_DONE) {
        logf(LogLevel::Error, kTag, "cannot list the keys of '%s' (%s)", path_.c_str(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return keys;
}

bool SqliteSettingsStore::runControl(sqlite3_stmt* statement, const char* what) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE) return true;
    logf(LogLevel::Error, kTag, "cannot %s a transaction on '%s' (%s); its writes are dropped", what,
         path_.c_str(), sqlite3_errstr(code));
    noteWriteFailure(code);
    return false;
}

bool SqliteSettingsStore::beginTransaction() {
    if (transactionDepth_++ > 0) return false;
    transactionFailed_ = refusesWrites_ || !runControl(begin_.get(), "begin");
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
