// The settings store on one SQLite connection: a table of (key, type, value) rows in WAL mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PageSalvage.h"
#include "engine/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsStore final : public SettingsStore {
public:
    // Why an open failed, which decides what open() does with the file.
    enum class Failure {
        None,
        Unusable,     // not a database, corrupt (a check agrees) or a table of another shape: move it aside
        Foreign,      // a database of another application (tables of its own): move it aside, read nothing
        Unavailable,  // cannot be opened now (permission, no descriptors, a lock, disk full): leave it alone
        Unwritable,   // readable, but every write is refused (a read-only file, a trigger aborting writes)
    };

    enum class OpenMode {
        ReadWrite,  // creates the file, switches it to WAL and records the layout version
        ReadOnly,   // never writes to the file nor creates any beside it; a file that does not exist fails
    };

    struct OpenResult {
        std::unique_ptr<SqliteSettingsStore> store;  // null on failure
        Failure failure = Failure::None;
        std::string reason;  // SQLite's own words, for the log line
    };

    // Opens `path` (":memory:" for a store that lives only in this process),
    // switches it to WAL, checks it (integrity_check on small files and after an
    // unclean shutdown, quick_check otherwise), makes sure it holds no table of
    // another application, prepares the statements and tries a write that it
    // takes back, so a file that refuses every write is known at once.
    static OpenResult tryOpen(const std::string& path, OpenMode mode = OpenMode::ReadWrite);

    // A store in memory holding a copy of every value of the file at `path`, read
    // without writing to the file or creating any beside it; what is written to it
    // lasts for this process only. Null, with the reason, when the file cannot be read.
    static OpenResult openCopyInMemory(const std::string& path);

    // Copies into this store, in one transaction, every row of the damaged store
    // at `path` that can still be read (scanning from both ends of its keys), over
    // no key this store has. Returns the number of keys copied.
    int salvageFrom(const std::string& path);

    ~SqliteSettingsStore() override;

    bool getBool(const std::string& key, bool defaultValue) const override;
    int getInteger(const std::string& key, int defaultValue) const override;
    float getFloat(const std::string& key, float defaultValue) const override;
    std::string getString(const std::string& key, const std::string& defaultValue) const override;
    bool contains(const std::string& key) const override;

    void setBool(const std::string& key, bool value) override;
    void setInteger(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

    void flush() override;
    std::vector<Entry> entries() const override;
    std::vector<std::string> keysWithPrefix(const std::string& prefix) const override;
    uint64_t writeCount() const override { return writeCount_; }
    bool keepsChanges() const override;

protected:
    bool beginTransaction() override;
    bool commitTransaction() override;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SqliteSettingsStore(sqlite3* db, std::string path, bool readOnly);
    // Prepares every statement; the result code of the first that failed (SQLITE_OK when none did).
    int prepareAll(std::string* reason);
    Statement prepare(const char* sql, int* firstFailure, std::string* reason) const;

    // Steps the lookup of `key`; true with the statement on the row when the
    // key holds a value of `type`. The caller resets the statement.
    bool findValue(const std::string& key, ValueType type) const;
    // Runs a bound write statement (upsert or delete) and resets it.
    void runWrite(sqlite3_stmt* statement, const std::string& key);
    bool beginUpsert(const std::string& key, ValueType type);
    bool runControl(sqlite3_stmt* statement, const char* what);
    // A write that changes nothing: the result code of an upsert rolled back at once.
    int probeWrite();
    // After a failure that no retry mends (the file became read-only, a trigger
    // aborts writes): later writes fail at once, without a log line each.
    void noteWriteFailure(int code);
    // Copies the rows of `source` (a connection to another store) that `sql`
    // reaches into this store until a row cannot be read; rows copied.
    int copyRows(sqlite3* source, const char* sql);
    // Copies rows read from the pages of a damaged file, over no key this store has; rows copied.
    int copyPageRows(const std::vector<SalvagedRow>& rows);

    sqlite3* db_;
    std::string path_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement list_;
    Statement range_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    const bool readOnly_;
    // Set once every write has been seen to fail for good: writes are not tried again.
    bool refusesWrites_ = false;
    uint64_t writeCount_ = 0;
    int transactionDepth_ = 0;
    // Set when a write inside the current transaction failed (or the
    // transaction could not begin): the outermost scope then rolls back, so
    // the record stays wholly old.
    bool transactionFailed_ = false;
};

}  // namespace engine
