// Bare SQLite upserts for the store benchmark: one statement, no checks beyond the result code.
#include "support/BareUpsertBaseline.h"

#include <sqlite3.h>

#include <cstdio>

namespace bench_support {

struct BareUpsertBaseline::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    bool ok = false;

    void step(const std::string& key, int value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 1);
        sqlite3_bind_int(upsert, 3, value);
        ok = sqlite3_step(upsert) == SQLITE_DONE && ok;
        sqlite3_reset(upsert);
    }
};

BareUpsertBaseline::BareUpsertBaseline(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (sqlite3_open(path.c_str(), &impl_->db) != SQLITE_OK) return;
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID";
    if (sqlite3_exec(impl_->db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return;
    impl_->ok =
        sqlite3_prepare_v2(impl_->db,
                           "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &impl_->upsert, nullptr) == SQLITE_OK;
}

std::unique_ptr<BareUpsertBaseline> BareUpsertBaseline::copyOf(const std::string& source,
                                                               const std::string& path) {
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
    sqlite3_finalize(vacuum);
    sqlite3_close(db);
    auto baseline = std::make_unique<BareUpsertBaseline>(path);
    baseline->impl_->ok = baseline->impl_->ok && copied;
    return baseline;
}

BareUpsertBaseline::~BareUpsertBaseline() {
    sqlite3_finalize(impl_->upsert);
    sqlite3_close(impl_->db);
}

bool BareUpsertBaseline::ok() const { return impl_->ok; }

void BareUpsertBaseline::upsertInteger(const std::string& key, int value) { impl_->step(key, value); }

void BareUpsertBaseline::upsertIntegers(const std::vector<std::string>& keys, int value) {
    sqlite3_exec(impl_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const std::string& key : keys) impl_->step(key, value);
    impl_->ok = sqlite3_exec(impl_->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && impl_->ok;
}

}  // namespace bench_support
