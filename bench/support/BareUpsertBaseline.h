// The floor the settings store is measured against: the same upserts through one bare prepared
// SQLite statement on the same table in WAL mode, without the store's bookkeeping. Benchmarks only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bench_support {

class BareUpsertBaseline {
public:
    // Opens or creates `path` with the store's table and pragmas; ok() tells whether that worked.
    explicit BareUpsertBaseline(const std::string& path);
    // The same, on a fresh copy of the database at `source` (read through its write-ahead log), so that
    // the upserts find the rows and the page depth the application's own store has.
    static std::unique_ptr<BareUpsertBaseline> copyOf(const std::string& source, const std::string& path);
    ~BareUpsertBaseline();
    BareUpsertBaseline(const BareUpsertBaseline&) = delete;
    BareUpsertBaseline& operator=(const BareUpsertBaseline&) = delete;

    bool ok() const;
    // One integer upsert committed on its own.
    void upsertInteger(const std::string& key, int value);
    // Every key set to `value` in one transaction.
    void upsertIntegers(const std::vector<std::string>& keys, int value);
    // Reads the rows whose keys start with `prefix` (on a copy: the rows the application wrote) and
    // returns how many there are; upsertRows() writes exactly those back, with their own types and values,
    // in one transaction.
    size_t loadRows(const std::string& prefix);
    void upsertRows();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench_support
