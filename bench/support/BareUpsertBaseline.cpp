// Bare SQLite upserts for the store benchmark: one statement, no checks beyond the result code.
#include "support/BareUpsertBaseline.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace bench_support {

// Writes key, type and value rows into a SQLite settings table through one prepared upsert. The
// constructor opens the database, creates the table and prepares the statements; copyOf first
// fills the path with a vacuumed copy of another database. Single upserts commit by themselves,
// while the batch methods put their steps between the prepared begin and commit. loadRows must run
// before upsertRows, which writes back the rows held in memory. The outcome of the steps gathers
// in one flag, which ok() returns.
struct BareUpsertBaseline::Impl {
    // One stored row with its value in the column type SQLite holds it in.
    struct Row {
        std::string key;
        int type = 0;
        // Tells which of integer, real and text step() binds; the other fields are then ignored.
        int column = SQLITE_NULL;
        sqlite3_int64 integer = 0;
        double real = 0;
        std::string text;
    };

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // Prepared once, as the store's own are, so that no transaction pays for parsing its SQL.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    bool ok = false;
    std::vector<Row> rows;

    void runControl(sqlite3_stmt* statement) {
        // The step stands left of the && so that it still runs after an earlier failure, while a
        // false flag stays false.
        ok = sqlite3_step(statement) == SQLITE_DONE && ok;
        sqlite3_reset(statement);
    }

    void step(const Row& row) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the bytes, so the row
        // must stay alive until the step is done. Both overloads bind the three parameters anew
        // before stepping, so no old pointer is read.
        sqlite3_bind_text(upsert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, row.type);
        if (row.column == SQLITE_INTEGER) {
            sqlite3_bind_int64(upsert, 3, row.integer);
        } else if (row.column == SQLITE_FLOAT) {
            sqlite3_bind_double(upsert, 3, row.real);
        } else if (row.column == SQLITE_TEXT) {
            sqlite3_bind_text(upsert, 3, row.text.data(), static_cast<int>(row.text.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(upsert, 3);
        }
        ok = sqlite3_step(upsert) == SQLITE_DONE && ok;
        // A reset readies the statement for new bindings; binding to one that has been stepped but
        // not reset fails.
        sqlite3_reset(upsert);
    }

    void step(const std::string& key, int value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 1);
        sqlite3_bind_int(upsert, 3, value);
        ok = sqlite3_step(upsert) == SQLITE_DONE && ok;
        sqlite3_reset(upsert);
    }
};

BareUpsertBaseline::BareUpsertBaseline(const std::string& path) : impl_(std::make_unique<Impl>()) {
    // An early return leaves the flag false and the statements null. The destructor still closes
    // the handle, which SQLite usually supplies even when opening fails.
    if (sqlite3_open(path.c_str(), &impl_->db) != SQLITE_OK) return;
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID";
    // The table has to exist before the upsert is prepared, because SQLite resolves table and
    // column names while preparing.
    if (sqlite3_exec(impl_->db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return;
    impl_->ok =
        sqlite3_prepare_v2(impl_->db,
                           "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &impl_->upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(impl_->db, "BEGIN IMMEDIATE", -1, &impl_->begin, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(impl_->db, "COMMIT", -1, &impl_->commit, nullptr) == SQLITE_OK;
}

std::unique_ptr<BareUpsertBaseline> BareUpsertBaseline::copyOf(const std::string& source,
                                                               const std::string& path) {
    // VACUUM INTO refuses a target file that already has content, and an old write-ahead log must
    // not be paired with the new database.
    std::remove(path.c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    sqlite3* db = nullptr;
    bool copied = sqlite3_open_v2(source.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* vacuum = nullptr;
    copied = copied && sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &vacuum, nullptr) == SQLITE_OK;
    if (copied) {
        sqlite3_bind_text(vacuum, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC);
        copied = sqlite3_step(vacuum) == SQLITE_DONE;
    }
    // The statement goes first, as sqlite3_close refuses a connection that still has one. Both
    // calls accept null, so the failure paths need no branches.
    sqlite3_finalize(vacuum);
    sqlite3_close(db);
    // The path is opened even if copying failed, which may create an empty table there; the next
    // line makes ok() report the failure.
    auto baseline = std::make_unique<BareUpsertBaseline>(path);
    baseline->impl_->ok = baseline->impl_->ok && copied;
    return baseline;
}

BareUpsertBaseline::~BareUpsertBaseline() {
    sqlite3_finalize(impl_->upsert);
    sqlite3_finalize(impl_->begin);
    sqlite3_finalize(impl_->commit);
    sqlite3_close(impl_->db);
}

bool BareUpsertBaseline::ok() const { return impl_->ok; }

void BareUpsertBaseline::upsertInteger(const std::string& key, int value) { impl_->step(key, value); }

// The transaction makes the batch pay for one commit instead of one per key.
void BareUpsertBaseline::upsertIntegers(const std::vector<std::string>& keys, int value) {
    impl_->runControl(impl_->begin);
    for (const std::string& key : keys) impl_->step(key, value);
    impl_->runControl(impl_->commit);
}

// The prefix is compared literally and by case, with no wildcards as in LIKE: "ab" finds "abc" but
// not "Abc". An empty prefix matches every row. If preparing fails, the rows of an earlier load
// are already gone.
size_t BareUpsertBaseline::loadRows(const std::string& prefix) {
    impl_->rows.clear();
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(impl_->db,
                           "SELECT key, type, value FROM settings WHERE substr(key, 1, length(?1)) = ?1", -1,
                           &select, nullptr) != SQLITE_OK) {
        impl_->ok = false;
        return 0;
    }
    sqlite3_bind_text(select, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
    while (sqlite3_step(select) == SQLITE_ROW) {
        Impl::Row row;
        row.key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        row.type = sqlite3_column_int(select, 1);
        // The type is read before the value, since SQLite leaves it undefined once a column call
        // has converted the value.
        row.column = sqlite3_column_type(select, 2);
        row.integer = sqlite3_column_int64(select, 2);
        row.real = sqlite3_column_double(select, 2);
        // For a NULL column the text pointer is null, which a std::string cannot be assigned from.
        if (row.column == SQLITE_TEXT)
            row.text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        impl_->rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    return impl_->rows.size();
}

void BareUpsertBaseline::upsertRows() {
    impl_->runControl(impl_->begin);
    for (const Impl::Row& row : impl_->rows) impl_->step(row);
    impl_->runControl(impl_->commit);
}

}  // namespace bench_support
